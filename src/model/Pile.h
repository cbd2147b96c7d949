#pragma once

#include "Card.h"

#include <array>
#include <cstdint>

namespace model {

// A pile of up to four cards, bottom (slot 0) to top, each held by its card number (0 for
// an empty slot). Count is the number of cards on it, except while the deal runs: a pile
// that has received any card already reads full. A completed pile holds four cards of one
// rank and is locked.
struct Pile {
    std::array<std::uint8_t, PileCapacity> Slot{};
    std::uint8_t Count = 0;
    bool Completed = false;

    int TopCard() const { return Count > 0 ? Slot[Count - 1] : 0; }
    bool IsFull() const { return Count >= PileCapacity; }
    // Empties the pile and gives it its ordinary, open state.
    void Clear() { *this = Pile{}; }
    bool operator==(const Pile&) const = default;
};

} // namespace model
