#pragma once

#include "Dialogs.h"
#include "Dice.h"
#include "Hand.h"
#include "HistoryRuns.h"
#include "MonkeyCounters.h"
#include "Moves.h"
#include "Referee.h"
#include "StepKind.h"
#include "Strategy.h"
#include "Tally.h"

#include <array>

class TestTable;

// Random play on the real window, driven by a seed so that any run can be repeated: mouse
// presses, moves and releases of every button anywhere, double clicks, drags, legal moves
// that make progress, the toolbar commands at any moment (also in the middle of a drag, a
// deal or the celebration), the hidden save and restore, the help box and the colour
// dialog, and the timers ticking. After every step the table is checked.
//
// It steers itself into the rarer states (see Strategy): now and then it deals an order
// known to win and plays it out between random steps, and it fills the move history to its
// limit by moving one card to and fro, then checks that "Cofnij" puts the table back move
// by move (see HistoryRuns).
class Monkey {
public:
    using Kind = StepKind;
    using Counters = MonkeyCounters;
    static const char* KindName(Kind kind) { return StepKindName(kind); }

    // `steering` scales how often the known winning deal is dealt and the history filled:
    // short runs steer harder to reach those states within their few steps.
    Monkey(TestTable& table, unsigned seed, double steering = 1.0);
    ~Monkey();

    // Plays `steps` more steps; stops early at the first broken rule. True when none broke.
    bool Run(long long steps);

    const QStringList& Violations() const { return referee_.Faults(); }
    const Counters& Totals() const { return counters_; }

private:
    void Step();
    void AfterCheck();
    void Perform(Kind kind);
    void Rozdaj();
    void CofnijWhileHolding();
    void Ticks(bool deal);
    void Trace(Kind kind);

    TestTable& table_;
    Dice dice_;
    Counters counters_;
    Referee referee_;
    Tally tally_;
    Hand hand_;
    Mover mover_;
    Strategy strategy_;
    HistoryRuns historyRuns_;
    Dialogs dialogs_;
    std::array<long long, StepKindCount> timeByKind_{};
    bool trace_ = false; // FLORANTY_MONKEY_TRACE: one line a step
};
