#pragma once

#include "Card.h"

#include <array>

namespace model {

// A card of rank `rank` may go on a pile holding `count` cards whose top card has rank
// `topRank`: the pile is empty, or not yet full and its top card is of the same rank.
constexpr bool MayPlace(int count, int topRank, int rank) {
    return count < PileCapacity && (count == 0 || topRank == rank);
}

// Four cards of one rank make a completed set.
constexpr bool IsCompletedSet(int count, const std::array<int, PileCapacity>& ranks) {
    return count == PileCapacity && ranks[0] == ranks[1] && ranks[1] == ranks[2] &&
           ranks[2] == ranks[3];
}

} // namespace model
