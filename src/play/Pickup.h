#pragma once

class Game;

namespace play {

// Takes the top card of pile `pile` off it and makes it the held card, raised above the
// rest; the pointer's position is noted for the drag. Nothing happens for an empty pile
// or a card that cannot be picked up.
void TakeTopCard(Game& game, int pile);

} // namespace play
