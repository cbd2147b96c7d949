/*
 * Plays the game's rules on a bare model table, without a window, and tells the recorder of each
 * step. Each action changes the table first and then sends a change through Tell, which fills in
 * the state reached. Moves that keep or lose the win are found by trying them on copies and asking
 * the solver.
 */
#include "RecordedPlay.h"

#include "model/DealNumber.h"
#include "model/LegalMoves.h"
#include "model/Play.h"
#include "model/Replay.h"
#include "solver/Solver.h"
#include "solver/TablePosition.h"

#include <atomic>
#include <stdexcept>

namespace {

model::DeckCards DeckOf(std::uint32_t number) {
    model::DeckCards deck{};
    const model::DeckOrder order = model::DeckForDeal(number);
    for (std::size_t i = 0; i < deck.size(); ++i)
        deck[i] = static_cast<std::uint8_t>(order[i].Number());
    return deck;
}

model::Change Of(model::What what, int card = 0, model::TMoveRecord move = {}, bool won = false) {
    model::Change change;
    change.what = what;
    change.card = card;
    change.move = move;
    change.won = won;
    return change;
}

bool Winnable(const model::Table& table) {
    const std::atomic<bool> never{false};
    return solver::Decide(solver::FromTable(table), never) == solver::Verdict::Winnable;
}

} // namespace

// Reads phase, move count, undo and redo from the table as it stands, so it must be called after
// the table has changed.
void RecordedPlay::Tell(model::Change change) {
    change.phase = table.phase;
    change.dealNumber = table.DealNumber;
    change.canUndo = table.history.MoveCount > 0;
    change.canRedo = model::RedoableMove(table).has_value();
    change.moveNumber = table.history.MoveCount;
    recorder_.Notify(change, table);
}

void RecordedPlay::Deal(std::uint32_t number) {
    // The recorder hears of the shuffle with an empty table, and of the finished deal once the
    // cards lie on it.
    table = model::Table{};
    table.DealNumber = number;
    table.phase = model::Phase::Shuffling;
    Tell(Of(model::What::ShuffleBegun));
    table = model::DealtTable(DeckOf(number), number);
    Tell(Of(model::What::DealFinished));
}

void RecordedPlay::Move(int from, int to) {
    const int card = model::ZeStolu(table, from);
    // A new move ends the chance to redo the undone ones, so they go before Tell works out
    // canRedo.
    table.Redoable.clear();
    const model::Placement placed = model::NaStol(table, card, to);
    // The card has been laid down, so the recorder must not be shown one as held.
    table.DragCard = 0;
    if (!placed.recorded)
        throw std::logic_error("not a move");
    model::Change change = Of(model::What::MoveMade, card, placed.move, placed.won);
    // Pile 0 means that the move completed no set.
    change.completed = placed.completed ? to : 0;
    Tell(change);
}

// Lifts the top card and lays it back on its own pile. That can complete a set, and even win, so
// it is told as a card put back and not as a move.
void RecordedPlay::CompleteInPlace(int pile) {
    const int card = model::ZeStolu(table, pile);
    const model::Placement placed = model::NaStol(table, card, pile);
    table.DragCard = 0;
    model::Change change = Of(model::What::CardPutBack, card, {}, placed.won);
    change.pile = pile;
    change.completed = placed.completed ? pile : 0;
    Tell(change);
}

void RecordedPlay::Undo() {
    // There must be a move to undo, as the result is used unchecked.
    const std::optional<model::Undone> undone = model::UndoLast(table);
    Tell(Of(model::What::MoveUndone, undone->card, undone->move));
}

void RecordedPlay::Redo() {
    // Copied before the list is shortened. There must be a move to redo.
    const model::TMoveRecord move = *model::RedoableMove(table);
    table.Redoable.pop_back();
    const int card = model::ZeStolu(table, move.From);
    const model::Placement placed = model::NaStol(table, card, move.To);
    table.DragCard = 0;
    Tell(Of(model::What::MoveRedone, card, move, placed.won));
}

void RecordedPlay::RedoRefused() {
    // Nothing is told when there was no redo to forget.
    if (model::ForgetRedo(table))
        Tell(Of(model::What::RedoDropped));
}

void RecordedPlay::Restored(const model::Table& laidOut) {
    table = laidOut;
    Tell(Of(model::What::TableRestored));
}

// The first legal move after which the solver finds no win; nothing when each of them keeps the
// win.
std::optional<std::pair<int, int>> RecordedPlay::LosingMove() const {
    for (const auto& [from, to] : model::LegalMoves(table)) {
        model::Table after = table;
        model::NaStol(after, model::ZeStolu(after, from), to);
        after.DragCard = 0;
        if (!Winnable(after))
            return std::pair{from, to};
    }
    return std::nullopt;
}

// The losing move is counted too: two safe moves and then a losing one give 3. With no losing move
// at hand, SafeMove plays the first legal one.
int RecordedPlay::PlayUntilLost() {
    int moves = 0;
    for (;;) {
        ++moves;
        if (const auto losing = LosingMove()) {
            Move(losing->first, losing->second);
            return moves;
        }
        const auto [from, to] = SafeMove();
        Move(from, to);
    }
}

std::pair<int, int> RecordedPlay::SafeMove() const {
    for (const auto& [from, to] : model::LegalMoves(table)) {
        model::Table after = table;
        model::NaStol(after, model::ZeStolu(after, from), to);
        after.DragCard = 0;
        if (Winnable(after))
            return {from, to};
    }
    throw std::logic_error("no safe move");
}

void RecordedPlay::PlayToWin() {
    const std::atomic<bool> never{false};
    const solver::Solution win = solver::ShortestWin(solver::FromTable(table), never);
    // Checked before the first move, so a lost table is left as it was.
    if (win.verdict != solver::Verdict::Winnable)
        throw std::logic_error("not winnable");
    for (const solver::Move& move : win.moves) {
        // In the solver's answer, a move from a pile to itself stands for completing the set in
        // place.
        if (move.from == move.to)
            CompleteInPlace(move.from);
        else
            Move(move.from, move.to);
    }
}
