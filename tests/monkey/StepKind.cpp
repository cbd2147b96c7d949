/*
 * Gives each kind of step the words used for it in fault reports and in the trace. The switch has
 * no default, so a compiler that warns about unhandled enumerators can point out a kind added
 * without a name.
 */
#include "StepKind.h"

const char* StepKindName(StepKind kind) {
    switch (kind) {
    case StepKind::Press:
        return "press";
    case StepKind::Move:
        return "move";
    case StepKind::Release:
        return "release";
    case StepKind::DoubleClick:
        return "double click";
    case StepKind::DragAnyCard:
        return "drag any card";
    case StepKind::GoodMove:
        return "good move";
    case StepKind::MoveAndUndo:
        return "move and undo";
    case StepKind::Rozdaj:
        return "Rozdaj";
    case StepKind::Cofnij:
        return "Cofnij";
    case StepKind::CofnijWhileHolding:
        return "Cofnij while holding";
    case StepKind::Save:
        return "save";
    case StepKind::Restore:
        return "restore";
    case StepKind::Help:
        return "help box";
    case StepKind::Colour:
        return "colour dialog";
    case StepKind::BoxWhileHolding:
        return "box while holding";
    case StepKind::TickDeal:
        return "deal ticks";
    case StepKind::TickCelebration:
        return "celebration ticks";
    case StepKind::DealWinnable:
        return "deal winnable order";
    case StepKind::FillHistory:
        return "fill history";
    case StepKind::Shortcut:
        return "shortcut key";
    case StepKind::FocusAway:
        return "focus away";
    // Count is the number of kinds and not a step, so it shares the "?" that a value outside the
    // enumeration gets.
    case StepKind::Count:
        break;
    }
    return "?";
}
