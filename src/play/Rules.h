#pragma once

#include "../table/Karta.h"
#include "../table/Stolik.h"

#include <QPoint>
#include <array>

namespace play {

// A card of rank `rank` may go on a pile holding `count` cards whose top card has rank
// `topRank`: the pile is empty, or not yet full and its top card is of the same rank.
constexpr bool MayPlace(int count, int topRank, int rank) {
    return count < 4 && (count == 0 || topRank == rank);
}

inline bool MayPlace(const TStolik& pile, const TKarta& card) {
    const TKarta* top = pile.TopCard();
    return MayPlace(pile.Count, top ? top->Rank : 0, card.Rank);
}

// A drop counts for a pile only when the card's centre lies strictly inside it: a centre
// on the edge is outside.
constexpr bool StrictlyInside(int left, int top, int width, int height, QPoint point) {
    return left < point.x() && point.x() < left + width && top < point.y() &&
           point.y() < top + height;
}

inline bool CentreOver(const TStolik& pile, QPoint centre) {
    return StrictlyInside(pile.Left(), pile.Top(), pile.Width(), pile.Height(), centre);
}

// Four cards of one rank make a completed set.
constexpr bool IsCompletedSet(int count, const std::array<int, 4>& ranks) {
    return count == 4 && ranks[0] == ranks[1] && ranks[1] == ranks[2] && ranks[2] == ranks[3];
}

bool IsCompletedSet(const TStolik& pile);

} // namespace play
