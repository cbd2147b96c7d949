#include "Pickup.h"

#include "model/Play.h"
#include "table/Game.h"
#include "toolkit/Services.h"

namespace play {

void TakeTopCard(Game& game, int pile) {
    if (model::ZeStolu(game.model, pile) == 0)
        return;
    game.LastCursor = game.services.CursorPos();
    game.DragCard()->BringToFront();
}

void TellTaken(Game& game, int pile) {
    TakeTopCard(game, pile);
    if (game.model.Dragging())
        game.Tell(model::What::CardTaken, [&](model::Change& change) {
            change.card = game.model.DragCard;
            change.pile = pile;
        });
}

} // namespace play
