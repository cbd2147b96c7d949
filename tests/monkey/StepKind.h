/*
 * Numbers the step kinds from 0, so that a kind serves as an index into arrays of StepKindCount
 * entries, such as counts, times and weights.
 */
#pragma once

#include <cstddef>

// The kinds of step a random-play run takes.
enum class StepKind {
    Press,
    Move,
    Release,
    DoubleClick,
    DragAnyCard,
    GoodMove,
    MoveAndUndo,
    Rozdaj,
    Cofnij,
    CofnijWhileHolding,
    Save,
    Restore,
    Help,
    Colour,
    BoxWhileHolding,
    TickDeal,
    TickCelebration,
    DealWinnable,
    FillHistory,
    Shortcut,
    FocusAway,
    // Must stay last, as its value is the number of kinds before it.
    Count
};

constexpr std::size_t StepKindCount = static_cast<std::size_t>(StepKind::Count);

const char* StepKindName(StepKind kind);
