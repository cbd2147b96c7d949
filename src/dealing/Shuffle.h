#pragma once

class Game;

namespace dealing {

// Shows the shuffle the model has made: the cards line up in the bottom row in their new
// order, Deck[1] first, one card every 20 milliseconds.
void ShowShuffle(Game& game);

} // namespace dealing
