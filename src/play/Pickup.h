#pragma once

class Game;

namespace play {

// Takes the top card of pile `pile` off it and makes it the held card, raised above the
// rest; the pointer's position is noted for the drag. Nothing happens for an empty pile.
void TakeTopCard(Game& game, int pile);

// TakeTopCard for the player's own hand, told to the window (CardTaken).
void TellTaken(Game& game, int pile);

} // namespace play
