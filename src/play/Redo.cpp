/*
 * Drops any held card before the redo, since that drop may itself be a move that empties the redo
 * list.
 */
#include "Redo.h"

#include "Dragging.h"
#include "table/Game.h"

namespace play {

void RedoUndoneMove(Game& game) {
    DropHeldCard(game);
    game.controller().Redo();
}

} // namespace play
