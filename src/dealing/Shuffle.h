#pragma once

#include <cstdint>

class Game;

namespace dealing {

// Shuffles Deck and lines the cards up in the bottom row in their new order, one card
// every 20 milliseconds. Leaves every card locked.
void Shuffle(Game& game, std::uint32_t dealNumber);

} // namespace dealing
