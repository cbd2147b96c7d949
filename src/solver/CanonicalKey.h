#pragma once

#include "Packed.h"

#include <cstdint>

namespace solver::packed {

// Piles are interchangeable: two tables whose piles hold the same contents in another
// order are won in the same number of moves. The key is the table with its piles sorted,
// and a hash of it that does not depend on the order of the piles.
struct Key {
    Table sorted;
    std::uint64_t hash = 0;
    bool operator==(const Key& other) const { return hash == other.hash && sorted == other.sorted; }
};

Key KeyOf(const Table& table);

// The key after a move turned pile contents `before` into `after` (both two piles).
Key KeyAfter(const Key& key, const PileBits (&before)[2], const PileBits (&after)[2]);

} // namespace solver::packed
