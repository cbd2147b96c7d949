#include "Dragging.h"

#include "Pickup.h"
#include "Placing.h"
#include "Rules.h"
#include "model/Play.h"
#include "table/Game.h"
#include "toolkit/Services.h"

namespace play {

namespace {

int DropTarget(Game& game, const TKarta& card) {
    const QPoint centre(card.Left() + card.Width() / 2, card.Top() + card.Height() / 2);
    for (int p = 1; p <= PileCount; ++p) {
        const TStolik& pile = *game.Piles[p];
        if (CentreOver(pile, centre) && MayPlace(pile, card))
            return p;
    }
    return game.model.SourcePile;
}

// The pile under the card's centre that would not take it, 0 for none.
int RefusingPile(Game& game, const TKarta& card) {
    const QPoint centre(card.Left() + card.Width() / 2, card.Top() + card.Height() / 2);
    for (int p = 1; p <= PileCount; ++p) {
        const TStolik& pile = *game.Piles[p];
        if (p != game.model.SourcePile && CentreOver(pile, centre) && !MayPlace(pile, card))
            return p;
    }
    return 0;
}

void TellDrop(Game& game, const TKarta& card, const model::Placement& placed, int refused) {
    if (placed.recorded) {
        TellMove(game, model::What::MoveMade, card.Number(), placed);
        return;
    }
    game.Tell(model::What::CardPutBack, [&](model::Change& change) {
        change.card = card.Number();
        change.pile = placed.pile;
        change.slot = placed.slot;
        change.refused = refused;
    });
}

} // namespace

void DropHeldCard(Game& game) {
    if (!game.model.Dragging())
        return;
    TKarta& card = *game.DragCard();
    const int target = DropTarget(game, card);
    const int refused = target == game.model.SourcePile ? RefusingPile(game, card) : 0;
    const model::Placement placed = PlaceCard(game, card, target);
    // A new move leaves nothing to redo.
    if (placed.recorded)
        game.model.Redoable.clear();
    // The drag is over: a later release must find nothing to drop.
    game.model.DragCard = 0;
    TellDrop(game, card, placed, refused);
}

void PressCard(Game& game, toolkit::TControl* sender, toolkit::MouseButton button) {
    auto* card = dynamic_cast<TKarta*>(sender);
    if (!game.InputEnabled() || button != toolkit::MouseButton::Left || !card)
        return;
    DropHeldCard(game); // a press never leaves an earlier card hanging
    if (card->Movable() && card->PileNo() != 0)
        TellTaken(game, card->PileNo());
    else
        game.model.DragCard = 0;
}

void DragHeldCard(Game& game, toolkit::TShiftState shift) {
    if (!game.InputEnabled() || !game.model.Dragging() || !(shift & toolkit::ssLeft))
        return;
    game.CurCursor = game.services.CursorPos();
    const QPoint shiftBy = game.CurCursor - game.LastCursor;
    TKarta& card = *game.DragCard();
    card.SetPosition(card.pos() + shiftBy);
    game.LastCursor = game.CurCursor;
}

void ReleaseCard(Game& game, toolkit::MouseButton button) {
    if (button == toolkit::MouseButton::Left)
        DropHeldCard(game);
}

} // namespace play
