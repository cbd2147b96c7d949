/*
 * Works out what happened on the table by comparing it with seen_, a full copy of the table as
 * last looked at, so the code that moves cards need not report its moves. Landed runs the
 * comparison and passes a finding to Tell, which fills in the common fields, replaces the copy and
 * calls the listener. Shuffles and restored tables skip the comparison and go straight to Tell.
 */
#include "ChangeWatch.h"

namespace {

model::Change Of(model::What what, model::TMoveRecord move = {}) {
    model::Change change;
    change.what = what;
    change.move = move;
    return change;
}

int NewlyCompleted(const model::Table& before, const model::Table& after) {
    for (int p = 1; p <= model::PileCount; ++p)
        if (after.Piles[p].Completed && !before.Piles[p].Completed)
            return p;
    return 0;
}

} // namespace

void ChangeWatch::Tell(model::Change change, const model::Table& table) {
    change.phase = table.phase;
    change.dealNumber = table.DealNumber;
    change.moveNumber = table.history.MoveCount;
    change.canUndo = table.history.MoveCount > 0;
    change.canRedo = !table.Redoable.empty();
    // Compared with the copy before it is replaced below, so a win is told once and not again on
    // later looks. The copy is replaced before the listener runs, so a listener that calls back in
    // here compares against this table.
    change.won = table.phase == model::Phase::Won && seen_.phase != model::Phase::Won;
    seen_ = table;
    listener_(change, table);
}

std::optional<model::Change> ChangeWatch::Compare(const model::Table& table) const {
    using model::What;
    if (seen_.phase != model::Phase::Playing && table.phase == model::Phase::Playing &&
        table.history.MoveCount == 0)
        return Of(What::DealFinished);
    // Before play begins, cards landing are part of the deal and count as no change; Landed still
    // stores the table.
    if (seen_.phase != model::Phase::Playing)
        return std::nullopt;
    const std::size_t redo = table.Redoable.size();
    const model::TMoveRecord* last = seen_.history.Last();
    // Undo and redo must be tested before a made move, because they change the history too. After
    // moves A and B, undoing B leaves A as the last move, and the test for a made move would
    // report A as just played. Here B has gone from the end of the history to the end of Redoable.
    if (redo == seen_.Redoable.size() + 1 && last && table.Redoable.back() == *last)
        return Of(What::MoveUndone, *last);
    if (redo + 1 == seen_.Redoable.size() && table.history.Last() &&
        *table.history.Last() == seen_.Redoable.back())
        return Of(What::MoveRedone, seen_.Redoable.back());
    if (!(table.history == seen_.history) && table.history.Last())
        return Of(What::MoveMade, *table.history.Last());
    // Reached when the moves tell nothing, yet a pile has become complete since the last look.
    if (const int pile = NewlyCompleted(seen_, table)) {
        model::Change change = Of(What::CardPutBack);
        change.pile = pile;
        change.card = table.Piles[pile].TopCard();
        change.completed = pile;
        return change;
    }
    return std::nullopt;
}

void ChangeWatch::Landed(const model::Table& table) {
    // While held, seen_ stays as it was; TableRestored then replaces it whole, so the landings in
    // between are not compared.
    if (held_)
        return;
    if (const std::optional<model::Change> change = Compare(table))
        Tell(*change, table);
    else
        seen_ = table;
}

void ChangeWatch::ShuffleBegun(const model::Table& table, std::uint32_t dealNumber) {
    // Tell takes the deal number from the table it is given, so the coming number is put into a
    // copy and the caller's table stays as it is.
    model::Table shuffling = table;
    shuffling.DealNumber = dealNumber;
    Tell(Of(model::What::ShuffleBegun), shuffling);
    seen_ = model::Table{}; // the deal's end is the next thing to see
}

void ChangeWatch::TableRestored(const model::Table& table) {
    Tell(Of(model::What::TableRestored), table);
}
