/*
 * Compares the table with what the previous look remembered, so that a lasting state is counted
 * once, on its change.
 */
#include "Tally.h"

#include "MonkeyCounters.h"
#include "TestTable.h"

bool Tally::Look(TestTable& table, MonkeyCounters& counters) {
    const TForm1& form = *table.form;
    const Game& game = table.game();
    const bool celebrating = form.Timer.Enabled();
    const bool dealing = form.Trozd.Enabled();
    const bool won = celebrating && !wasCelebrating_;
    counters.wins += won;
    // A deal that stops with mouse play still off is not counted.
    if (wasDealing_ && !dealing && game.InputEnabled())
        ++counters.deals;
    if (game.MoveCount() == model::MoveLimit && lastMoveCount_ < model::MoveLimit)
        ++counters.historyFull;
    wasCelebrating_ = celebrating;
    wasDealing_ = dealing;
    lastMoveCount_ = game.MoveCount();
    return won;
}
