/*
 * Collects the ranks only from a pile of four, since fewer cards leave slots without one to read.
 */
#include "Rules.h"

namespace play {

bool IsCompletedSet(const TStolik& pile) {
    if (pile.Count != 4)
        return false;
    std::array<int, 4> ranks{};
    for (int k = 0; k < 4; ++k)
        ranks[k] = pile.Slot[k]->Rank;
    return IsCompletedSet(pile.Count, ranks);
}

} // namespace play
