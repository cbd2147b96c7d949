#include "Undo.h"

#include "Dragging.h"
#include "table/Game.h"

namespace play {

void UndoLastMove(Game& game) {
    DropHeldCard(game);
    // The dropped card may have completed the last set: a won game takes nothing back.
    game.controller().Undo();
}

} // namespace play
