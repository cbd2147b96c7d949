/*
 * Plays random steps on the window until the asked number is done or the referee holds a fault.
 * Each step draws a kind from the strategy, names itself to the referee, acts through the hand,
 * the strategy, the history runs or the dialogs, and ends with a check of the table. Every check
 * calls back into AfterCheck, which updates the counters and may end a campaign. The helpers share
 * one dice, so the order of their draws is part of what a seed repeats.
 */
#include "Monkey.h"

#include "TestTable.h"

#include <QElapsedTimer>
#include <cstdio>

// The referee takes a callback that reaches tally_ and strategy_, members built after it; this
// holds because its constructor stores the callback without calling it.
Monkey::Monkey(TestTable& table, unsigned seed, double steering)
    : table_(table), dice_(seed), referee_(*table.form, seed, [this] { AfterCheck(); }),
      hand_(table, dice_), mover_(table, hand_, referee_),
      strategy_(table, dice_, hand_, mover_, steering),
      historyRuns_(table, dice_, hand_, mover_, strategy_, referee_, counters_),
      dialogs_(table, dice_, hand_, counters_) {
    table_.services.Reseed(seed);
    trace_ = qEnvironmentVariableIsSet("FLORANTY_MONKEY_TRACE");
}

Monkey::~Monkey() {
    if (trace_)
        for (std::size_t k = 0; k < timeByKind_.size(); ++k)
            std::fprintf(stderr, "%s: %lld steps, %.1f ms\n", KindName(static_cast<Kind>(k)),
                         counters_.byKind[k], timeByKind_[k] / 1e6);
    // No button stays pressed for whatever the test does next.
    hand_.ReleaseAll();
}

bool Monkey::Run(long long steps) {
    // Faults stay in the referee, so once one is found a further Run plays nothing and returns
    // false again.
    for (long long i = 0; i < steps && referee_.Clean(); ++i)
        Step();
    return referee_.Clean();
}

void Monkey::Step() {
    table_.services.draws.clear(); // the fake's record of draws would grow without end
    ++counters_.steps;
    const Kind kind = strategy_.PickStep(counters_.steps);
    ++counters_.byKind[static_cast<std::size_t>(kind)];
    // Named before the step acts, so that a fault found within it carries this step's number and
    // kind.
    referee_.BeginStep(counters_.steps, QString::fromLatin1(KindName(kind)));
    dialogs_.GuardStep(kind == Kind::Help || kind == Kind::Colour || kind == Kind::BoxWhileHolding);
    QElapsedTimer clock;
    // Times the step's own action and leaves out the check after it, though the checks made within
    // Ticks count too.
    clock.start();
    Perform(kind);
    timeByKind_[static_cast<std::size_t>(kind)] += clock.nsecsElapsed();
    dialogs_.EndGuard();
    referee_.Check();
    if (trace_)
        Trace(kind);
}

// Counts what the table has reached; a win ends the campaign that steered toward it.
void Monkey::AfterCheck() {
    if (tally_.Look(table_, counters_))
        strategy_.EndCampaign();
}

void Monkey::Perform(Kind kind) {
    switch (kind) {
    case Kind::Press:
        hand_.PressAnywhere();
        break;
    case Kind::Move:
        hand_.MoveAnywhere();
        break;
    case Kind::Release:
        hand_.ReleaseAnyButton();
        break;
    case Kind::DoubleClick:
        hand_.DoubleClickAnywhere();
        break;
    case Kind::DragAnyCard:
        hand_.DragAnyCard();
        break;
    case Kind::GoodMove:
        // A move that landed returns true and adds one; false adds nothing.
        counters_.goodMoves += strategy_.PlayGoodMove();
        break;
    case Kind::MoveAndUndo:
        historyRuns_.MoveAndUndo();
        break;
    case Kind::Rozdaj:
        Rozdaj();
        break;
    case Kind::Cofnij:
        hand_.Command(table_.form->Button3);
        break;
    case Kind::CofnijWhileHolding:
        CofnijWhileHolding();
        break;
    case Kind::Save:
        dialogs_.Save();
        break;
    case Kind::Restore:
        dialogs_.Restore();
        break;
    case Kind::Help:
        dialogs_.OpenHelp();
        break;
    case Kind::Colour:
        dialogs_.OpenColour();
        break;
    case Kind::BoxWhileHolding:
        dialogs_.OpenWhileHolding();
        break;
    case Kind::TickDeal:
        Ticks(true);
        break;
    case Kind::TickCelebration:
        Ticks(false);
        break;
    case Kind::DealWinnable:
        strategy_.DealWinnable(counters_.steps);
        break;
    case Kind::FillHistory:
        historyRuns_.FillHistory();
        break;
    case Kind::Shortcut:
        hand_.PressShortcut();
        break;
    case Kind::FocusAway:
        hand_.TakeFocusAway();
        break;
    case Kind::Count:
        break;
    }
}

// "Rozdaj" at any moment, also while the deal or the celebration runs.
void Monkey::Rozdaj() {
    TForm1& form = *table_.form;
    // Read before the click, which may itself start or stop these timers.
    counters_.dealsDuringDeal += form.Trozd.Enabled();
    counters_.dealsDuringCelebration += form.Timer.Enabled();
    hand_.Command(form.Rozdaj);
}

// "Cofnij" by the keyboard with a card pressed, perhaps dragged a little.
void Monkey::CofnijWhileHolding() {
    hand_.PressACard();
    if (dice_.Chance(0.5))
        hand_.Nudge(80);
    // Counted before the key acts, and only if the press really took hold of a card.
    counters_.commandsWhileHeld += table_.model().Dragging();
    hand_.KeyClick(table_.form->Button3);
    hand_.PerhapsReleaseLeft();
}

// The deal's or the celebration's timer ticks, the table checked after each tick.
void Monkey::Ticks(bool deal) {
    toolkit::TTimer& timer = deal ? table_.form->Trozd : table_.form->Timer;
    // An even chance picks between a short run of at most 40 ticks and a longer one of up to 700.
    const int ticks = dice_.Chance(0.5) ? dice_.Uniform(1, 40) : dice_.Uniform(40, 700);
    for (int i = 1; i <= ticks && referee_.Clean(); ++i) {
        timer.Fire();
        // A fault at the third tick of a deal is reported under "deal ticks / tick 3".
        referee_.Check(QStringLiteral("tick %1").arg(i));
    }
}

void Monkey::Trace(Kind kind) {
    const Game& game = table_.game();
    std::fprintf(stderr,
                 "step %lld %s: moves %d, sets %d, input %d, deal %d, celebration %d, held %d\n",
                 counters_.steps, KindName(kind), game.MoveCount(), game.CompletedSets(),
                 game.InputEnabled(), table_.form->Trozd.Enabled(), table_.form->Timer.Enabled(),
                 game.model().Dragging() ? 1 : 0);
}
