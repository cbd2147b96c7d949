#pragma once

#include <cstdint>

class Game;

namespace dealing {

// "Rozdaj": a new game, deal number `dealNumber` shuffled and then dealt by the deal timer.
void StartNewGame(Game& game, std::uint32_t dealNumber);

// One tick of the deal timer: the current card's set-up, one of its ten glide steps, or
// its landing. A card takes twelve ticks; the last landing switches mouse play on.
void AdvanceDeal(Game& game);

} // namespace dealing
