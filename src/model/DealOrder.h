#pragma once

#include "Card.h"

namespace model {

// Pile and slot that Deck[n] is dealt to: Deck[52..49] fill pile 1 from the bottom up,
// Deck[4..1] pile 13.
constexpr int DealPile(int n) {
    return (CardCount - n) / PileCapacity + 1;
}
constexpr int DealSlot(int n) {
    return (CardCount - n) % PileCapacity;
}
inline constexpr int DealtPiles = CardCount / PileCapacity; // piles 14 and 15 stay empty

} // namespace model
