#pragma once

#include "Card.h"
#include "DealRandom.h"

#include <array>
#include <cstdint>
#include <utility>

namespace model {

inline constexpr std::uint32_t FirstDealNumber = 1;
inline constexpr std::uint32_t LastDealNumber = 4294967295u;

// A deck in Deck order: element 0 is Deck[1], element 51 is Deck[52].
using DeckOrder = std::array<Card, CardCount>;

// The deck of numbered deal `dealNumber` (1 .. 4294967295): the cards start in card-number
// order and are shuffled the way the game shuffles, for i = 1..52 exchanging Deck[i] with
// Deck[i + draw(53 - i)].
constexpr DeckOrder DeckForDeal(std::uint32_t dealNumber) {
    DeckOrder deck{};
    for (int number = 1; number <= CardCount; ++number)
        deck[number - 1] = Card::FromNumber(number);
    DealRandom random(dealNumber);
    for (int i = 1; i <= CardCount; ++i) {
        const int j = i + random.Draw(static_cast<std::uint32_t>(CardCount + 1 - i));
        std::swap(deck[i - 1], deck[j - 1]);
    }
    return deck;
}

} // namespace model
