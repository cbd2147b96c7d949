#pragma once

#include <cstdint>

class TableControls;
struct DealState;

namespace model {
class GameController;
class ShuffleDraws;
} // namespace model

namespace dealing {

// "Rozdaj": a new game, deal number `dealNumber` shuffled and then dealt by the deal timer.
void StartNewGame(model::GameController& controller, model::ShuffleDraws& draws,
                  std::uint32_t dealNumber);

// One tick of the deal timer: the current card's set-up, one of its ten glide steps, or
// its landing. A card takes twelve ticks; the last landing switches mouse play on.
void AdvanceDeal(model::GameController& controller, const TableControls& table, DealState& deal);

} // namespace dealing
