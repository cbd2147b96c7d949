#include "Redo.h"

#include "Dragging.h"
#include "Pickup.h"
#include "Placing.h"
#include "model/Play.h"
#include "table/Game.h"

namespace play {

void RedoUndoneMove(Game& game) {
    DropHeldCard(game);
    const std::optional<model::TMoveRecord> move = model::RedoableMove(game.model);
    if (!move) {
        game.model.Redoable.clear();
        return;
    }
    game.model.Redoable.pop_back();
    TakeTopCard(game, move->From);
    const int card = game.model.DragCard;
    const model::Placement placed = PlaceCard(game, *game.DragCard(), move->To);
    game.model.DragCard = 0;
    TellMove(game, model::What::MoveRedone, card, placed);
}

} // namespace play
