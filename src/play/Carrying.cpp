#include "Carrying.h"

#include "Placing.h"
#include "table/Game.h"

namespace play {

namespace {
const QPoint Lift(-4, -8);
}

QPoint HoverPoint(const TStolik& pile) {
    return pile.FanPoint(pile.Count()) + Lift;
}

void CarryHeldCardOver(Game& game, int pile) {
    if (!game.model.Dragging())
        return;
    TKarta& card = *game.DragCard();
    card.SetPosition(HoverPoint(*game.Piles[pile]));
    card.BringToFront();
}

void PutBackHeldCard(Game& game) {
    if (!game.model.Dragging())
        return;
    const int card = game.model.DragCard;
    const model::Placement placed = PlaceCard(game, *game.DragCard(), game.model.SourcePile);
    game.model.DragCard = 0;
    game.Tell(model::What::CardPutBack, [&](model::Change& change) {
        change.card = card;
        change.pile = placed.pile;
        change.slot = placed.slot;
    });
}

} // namespace play
