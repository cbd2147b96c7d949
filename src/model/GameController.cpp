/*
 * Turns requests on the game into a model change followed by one Change to the subscribers. A verb
 * checks its preconditions, lets a free function alter table_, fills in what happened to the card
 * and hands over to Send, which adds the resulting state. Listeners run synchronously inside the
 * verb, so it returns only after they have finished. listeners_ is kept in stage order, and that
 * alone fixes the order of notification.
 */
#include "GameController.h"

#include "Dealing.h"
#include "Play.h"
#include "Restore.h"

#include <algorithm>

namespace model {

namespace {

Change Of(What what) {
    Change change;
    change.what = what;
    return change;
}

} // namespace

// After the last listener of its stage.
int GameController::Subscribe(Listener listener, Stage stage) {
    // The first subscriber of a later stage marks the place; inserting before it keeps the list
    // sorted and equal stages in order of arrival.
    const auto place = std::find_if(listeners_.begin(), listeners_.end(),
                                    [stage](const Subscriber& s) { return s.stage > stage; });
    listeners_.insert(place, {++lastSubscription_, stage, std::move(listener)});
    return lastSubscription_;
}

// The place stays, emptied, so that a change being sent reaches the listeners after it.
void GameController::Unsubscribe(int subscription) {
    for (Subscriber& subscriber : listeners_)
        if (subscriber.id == subscription)
            subscriber.listener = nullptr;
}

void GameController::Send(Change change) {
    change.phase = table_.phase;
    change.dealNumber = table_.DealNumber;
    change.moveNumber = table_.history.MoveCount;
    change.canUndo = table_.InputEnabled() && table_.history.MoveCount > 0;
    // The stored move is tested against the present piles, so canRedo is false when it no longer
    // fits.
    change.canRedo = RedoableMove(table_).has_value();
    // By index: a listener may subscribe another.
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        if (listeners_[i].listener)
            listeners_[i].listener(change);
}

void GameController::SendLanding(What what, const Dropped& dropped) {
    const Placement& placed = dropped.placement;
    Change change = Of(what);
    change.card = dropped.card;
    change.pile = placed.pile;
    change.slot = placed.slot;
    change.refused = dropped.refused;
    change.move = placed.move;
    // The placement only says whether a set was completed; listeners get the pile's number
    // instead, or 0.
    change.completed = placed.completed ? placed.pile : 0;
    change.won = placed.won;
    Send(change);
}

void GameController::Shuffle(std::uint32_t dealNumber, ShuffleDraws& draws) {
    draws.Seed(dealNumber);
    // Seeding has to come first, since the draws follow from the deal number. The ranges asked for
    // run from 52 down to 1, and listeners hear nothing until all exchanges are done.
    ShuffleDeck(table_, dealNumber, [&draws](int n) { return draws.Draw(n); });
    Send(Of(What::ShuffleBegun));
}

void GameController::StartDeal() {
    // The qualification is needed: inside this member a plain StartDeal would name the member
    // itself.
    model::StartDeal(table_);
    Send(Of(What::DealBegun));
}

void GameController::DealNextCard() {
    if (table_.phase != Phase::Dealing || table_.DealIndex < 1)
        return;
    const DealtCard dealt = LandDealtCard(table_);
    Change change = Of(dealt.last ? What::DealFinished : What::CardDealt);
    change.card = dealt.card;
    change.pile = dealt.pile;
    change.slot = dealt.slot;
    Send(change);
}

bool GameController::Take(int pile) {
    if (!table_.InputEnabled() || table_.Dragging() || !IsPileNumber(pile))
        return false;
    const int top = table_.Piles[pile].TopCard();
    if (top == 0 || !table_.Cards[top].Movable)
        return false;
    Change change = Of(What::CardTaken);
    change.card = ZeStolu(table_, pile);
    change.pile = pile;
    // ZeStolu has already lowered Count, so it now equals the slot the card left: with three cards
    // the top was in slot 2, and Count is 2.
    change.slot = table_.Piles[pile].Count;
    Send(change);
    return true;
}

void GameController::Drop(int pile) {
    if (!table_.Dragging())
        return;
    const Dropped dropped = DropHeld(table_, pile);
    // Only a landing on a different pile is recorded, so this flag separates a real move from a
    // refusal or a return to the source.
    SendLanding(dropped.placement.recorded ? What::MoveMade : What::CardPutBack, dropped);
}

void GameController::PutBack() {
    if (table_.Dragging())
        SendLanding(What::CardPutBack, PutBackHeld(table_));
}

void GameController::Move(int from, int to) {
    // MoveTopCard tests the rules before it takes the card, so a result here is a recorded move.
    if (const std::optional<Dropped> moved = MoveTopCard(table_, from, to))
        SendLanding(What::MoveMade, *moved);
}

void GameController::Undo() {
    if (table_.Dragging())
        return;
    const std::optional<Undone> undone = UndoLast(table_);
    if (!undone)
        return;
    Change change = Of(What::MoveUndone);
    change.card = undone->card;
    change.pile = undone->placement.pile;
    change.slot = undone->placement.slot;
    // This is the move as it was first played; placement.move holds the reverse one made to bring
    // the card back.
    change.move = undone->move;
    change.completed = undone->placement.completed ? undone->placement.pile : 0;
    change.reopened = undone->reopened;
    change.won = undone->placement.won;
    Send(change);
}

void GameController::Redo() {
    if (table_.Dragging())
        return;
    // When the latest move cannot be redone the whole list goes, and ForgetRedo returns false for
    // an empty list, so nothing is sent then.
    if (const std::optional<Dropped> redone = RedoLast(table_))
        SendLanding(What::MoveRedone, *redone);
    else if (ForgetRedo(table_))
        Send(Of(What::RedoDropped));
}

bool GameController::Restore(const Table& table) {
    return LayOut(table, false);
}

bool GameController::BringBack(const Table& table) {
    return LayOut(table, true);
}

bool GameController::LayOut(const Table& table, bool atOnce) {
    // The check works apart from table_, so a rejected table leaves the current game as it was.
    std::optional<Table> playable = Playable(table);
    if (!playable)
        return false;
    table_ = std::move(*playable);
    Change change = Of(What::TableRestored);
    change.atOnce = atOnce;
    Send(change);
    return true;
}

void GameController::Clear() {
    table_.Clear();
    // Send copies the phase into the Change, so it must be set before the sending.
    table_.phase = Phase::BeforeFirstDeal;
    Send(Of(What::TableCleared));
}

} // namespace model
