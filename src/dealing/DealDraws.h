#pragma once

#include "model/DealRandom.h"
#include "model/GameController.h"

#include <cstdint>

namespace dealing {

// Where the shuffle's draws come from: in the game, the numbered deal's own generator, so
// that deal N is the same table everywhere; tests put a script of draws in its place.
using DealDraws = model::ShuffleDraws;

class NumberedDealDraws final : public DealDraws {
public:
    void Seed(std::uint32_t dealNumber) override { random_ = model::DealRandom(dealNumber); }
    int Draw(int range) override { return random_.Draw(static_cast<std::uint32_t>(range)); }

private:
    model::DealRandom random_{1};
};

} // namespace dealing
