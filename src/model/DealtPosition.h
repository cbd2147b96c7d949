#pragma once

#include "Card.h"
#include "DealOrder.h"

#include <array>
#include <cstdint>

namespace model {

// The ranks on one pile, bottom (slot 0) first.
struct DealtPile {
    std::array<std::uint8_t, PileCapacity> ranks{};
    int count = 0;
};
using DealtPosition = std::array<DealtPile, PileCount>; // element 0 is pile 1

// The table a deal leaves: four cards on each of piles 1..13, piles 14 and 15 empty.
// `deck[n - 1]` is Deck[n].
constexpr DealtPosition DealtRanks(const std::array<Card, CardCount>& deck) {
    DealtPosition piles{};
    for (int n = 1; n <= CardCount; ++n) {
        DealtPile& pile = piles[DealPile(n) - 1];
        pile.ranks[DealSlot(n)] = deck[n - 1].rank;
        ++pile.count;
    }
    return piles;
}

} // namespace model
