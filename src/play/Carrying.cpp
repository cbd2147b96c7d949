#include "Carrying.h"

#include "table/Game.h"

namespace play {

namespace {
const QPoint Lift(-4, -8);
}

QPoint HoverPoint(const TStolik& pile) {
    return pile.FanPoint(pile.Count()) + Lift;
}

void CarryHeldCardOver(Game& game, int pile) {
    if (!game.model().Dragging())
        return;
    TKarta& card = *game.DragCard();
    card.SetPosition(HoverPoint(*game.Piles()[pile]));
    card.BringToFront();
}

} // namespace play
