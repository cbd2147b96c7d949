/*
 * Passes the pile number on to the game's controller.
 */
#include "Pickup.h"

#include "table/Game.h"

namespace play {

void TakeTopCard(Game& game, int pile) {
    game.controller().Take(pile);
}

} // namespace play
