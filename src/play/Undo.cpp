#include "Undo.h"

#include "Dragging.h"
#include "Placing.h"
#include "model/Play.h"
#include "table/Game.h"
#include "table/StatusText.h"

namespace play {

namespace {

void ShowLastMove(Game& game) {
    const model::TMoveRecord* last = game.model.history.Last();
    if (!last) {
        game.ShowStatus(DealText);
        return;
    }
    game.ShowStatus(MoveText(game.MoveCount(), last->Rank, last->From, last->To));
}

void ShowReopened(TStolik& pile) {
    pile.SetNormalLook();
    pile.SendToBack();
    pile.Repaint();
}

} // namespace

void UndoLastMove(Game& game) {
    DropHeldCard(game);
    // The dropped card may have completed the last set: a won game takes nothing back.
    const std::optional<model::Undone> undone = model::UndoLast(game.model);
    if (!undone)
        return;
    TKarta& card = game.Card(undone->card);
    card.BringToFront(); // taken off its pile
    ShowPlacement(game, card, card.pos(), undone->placement);
    if (undone->reopened)
        ShowReopened(*game.Piles[undone->move.To]);
    ShowLastMove(game);
    game.Tell(model::What::MoveUndone, [&](model::Change& change) {
        change.card = undone->card;
        change.pile = undone->placement.pile;
        change.slot = undone->placement.slot;
        change.move = undone->move;
        change.reopened = undone->reopened;
    });
}

} // namespace play
