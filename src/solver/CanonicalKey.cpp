/*
 * Builds the sorted key of a table from scratch, or updates an existing key after a move. For each
 * changed pile KeyAfter calls Remove and then Insert, so the array is full and sorted again before
 * the next one.
 */
#include "CanonicalKey.h"

#include <algorithm>

namespace solver::packed {
namespace {

std::uint64_t PileHash(PileBits pile) {
    std::uint64_t z = pile + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The pile must be present; of several equal piles just one goes. Taking 3 from {1, 3, 5} leaves
// {1, 5, Closed}.
void Remove(Table& sorted, PileBits pile) {
    auto& piles = sorted.piles;
    auto at = std::lower_bound(piles.begin(), piles.end(), pile);
    std::move(at + 1, piles.end(), at);
    piles.back() = Closed; // the largest value: the array stays sorted
}

void Insert(Table& sorted, PileBits pile) {
    auto& piles = sorted.piles; // the last element is a Closed placeholder from Remove
    auto at = std::upper_bound(piles.begin(), piles.end() - 1, pile);
    std::move_backward(at, piles.end() - 1, piles.end());
    *at = pile;
}

} // namespace

Key KeyOf(const Table& table) {
    Key key{table, 0};
    std::sort(key.sorted.piles.begin(), key.sorted.piles.end());
    for (PileBits pile : table.piles)
        key.hash += PileHash(pile);
    return key;
}

Key KeyAfter(const Key& key, const PileBits (&before)[2], const PileBits (&after)[2]) {
    Key next = key;
    for (int i = 0; i < 2; ++i) {
        if (before[i] == after[i])
            continue;
        Remove(next.sorted, before[i]);
        Insert(next.sorted, after[i]);
        // Unsigned arithmetic wraps, so adding the difference gives the same sum KeyOf would
        // reach.
        next.hash += PileHash(after[i]) - PileHash(before[i]);
    }
    return next;
}

} // namespace solver::packed
