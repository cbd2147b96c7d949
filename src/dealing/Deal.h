#pragma once

class Game;

namespace dealing {

// "Rozdaj": a new game, shuffled and then dealt by the deal timer.
void StartNewGame(Game& game);

// One tick of the deal timer: the current card's set-up, one of its ten glide steps, or
// its landing. A card takes twelve ticks; the last landing switches mouse play on.
void AdvanceDeal(Game& game);

} // namespace dealing
