/*
 * Shows each change of the model on the screen. ShowChange is the single entry: it picks a helper
 * by the kind of change, and the helpers set the status text, restyle piles and leave the movement
 * of cards to the play and dealing code. The model has already changed when they run, so they read
 * the new state from it and the details of the step from the change.
 */
#include "TableView.h"

#include "Game.h"
#include "StatusText.h"
#include "dealing/Shuffle.h"
#include "model/DealOrder.h"
#include "play/Placing.h"
#include "toolkit/Services.h"

namespace {

using model::What;

QString MoveTextOf(int moveNumber, const model::TMoveRecord& move) {
    return MoveText(moveNumber, move.Rank, move.From, move.To);
}

// Without a move in the history, as after undoing the first one, the label goes back to the deal
// text.
void ShowLastMove(Game& game) {
    const model::TMoveRecord* last = game.model().history.Last();
    game.ShowStatus(last ? MoveTextOf(game.MoveCount(), *last) : DealText);
}

void ShowReopened(TStolik& pile) {
    pile.SetNormalLook();
    // Takes back the BringToFront of TStolik::ShowCompleted; otherwise the frame would go on
    // covering the cards left on the pile.
    pile.SendToBack();
    pile.Repaint();
}

void ShowMove(Game& game, const model::Change& change) {
    game.ShowStatus(MoveTextOf(change.moveNumber, change.move));
    play::ShowLanding(game, game.Card(change.card), change);
}

// The card glides back to move.From; on its way the label names the return, which the
// history then drops with the move itself.
void ShowUndo(Game& game, const model::Change& change) {
    TKarta& card = game.Card(change.card);
    card.BringToFront(); // taken off its pile
    // From and To are swapped for the label: undoing move 12 from 4 to 15 shows "ruch 12" with 15
    // -> 4. The + 1 is needed because the change counts the moves that remain.
    const model::TMoveRecord back{change.move.To, change.move.From, change.move.Rank};
    game.ShowStatus(MoveTextOf(change.moveNumber + 1, back));
    play::ShowLanding(game, card, change);
    if (change.reopened)
        ShowReopened(*game.Piles()[change.move.To]);
    // Comes last, so that the text of the return is replaced only after the landing has been
    // shown.
    ShowLastMove(game);
}

void ShowDealBegun(Game& game) {
    game.deal().DealStep = 0;
    // Only the piles after the dealt ones are reset here; the others get their normal look through
    // the CardDealt changes.
    for (int p = model::DealtPiles + 1; p <= PileCount; ++p)
        game.Piles()[p]->SetNormalLook();
    game.ShowStatus(DealText);
}

void ShowTaken(Game& game, const model::Change& change) {
    // The drag measures its first step from this point, so it is taken at the moment the card is
    // picked up.
    game.pointer().LastCursor = game.services().CursorPos();
    game.Card(change.card).BringToFront();
}

void ShowPutBack(Game& game, const model::Change& change) {
    // Pile 0 means the card lay on no pile, so it returns to its place in the bottom row.
    if (change.pile == 0)
        play::SendHome(game, game.Card(change.card));
    else
        play::ShowLanding(game, game.Card(change.card), change);
}

void ShowCleared(Game& game) {
    for (TStolik* pile : game.Piles())
        pile->SetNormalLook();
    // Places follow the order of the pack, not card numbers: Deck[1] goes to x 15, Deck[2] to x
    // 32.
    for (int i = 1; i <= CardCount; ++i)
        game.DeckCard(i).SetPosition(HomePoint(i));
    game.ShowStatus(StartText);
}

} // namespace

void ShowChange(Game& game, const model::Change& change) {
    switch (change.what) {
    case What::ShuffleBegun:
        dealing::ShowShuffle(game);
        break;
    case What::DealBegun:
        ShowDealBegun(game);
        break;
    case What::CardDealt:
    case What::DealFinished:
        game.Piles()[change.pile]->SetNormalLook();
        break;
    case What::CardTaken:
        ShowTaken(game, change);
        break;
    case What::CardPutBack:
        ShowPutBack(game, change);
        break;
    case What::MoveMade:
    case What::MoveRedone:
        ShowMove(game, change);
        break;
    case What::MoveUndone:
        ShowUndo(game, change);
        break;
    // Dropping the redo moves leaves the cards where they are, so there is nothing to show.
    case What::RedoDropped:
        break;
    case What::TableRestored:
        play::ShowRestored(game, change.atOnce);
        // A game brought back says its last move, as it did after that move.
        if (game.model().phase == model::Phase::Won)
            game.ShowStatus(DealText);
        else
            ShowLastMove(game);
        break;
    case What::TableCleared:
        ShowCleared(game);
        break;
    }
}
