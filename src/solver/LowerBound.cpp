#include "LowerBound.h"

#include <array>
#include <cstdint>

namespace solver::packed {
namespace {

// How many cards from the bottom up share the bottom card's rank.
int BottomRun(PileBits pile) {
    const int bottom = pile & 0xF;
    const unsigned differing = pile ^ FourOf(bottom); // 0 nibbles where the rank repeats
    const int run = differing == 0 ? 4 : __builtin_ctz(differing) / 4;
    const int count = CountOf(pile);
    return run < count ? run : count;
}

std::uint32_t RanksIn(PileBits pile) {
    return (1u << (pile & 0xF)) | (1u << ((pile >> 4) & 0xF)) | (1u << ((pile >> 8) & 0xF)) |
           (1u << (pile >> 12));
}

} // namespace

int LowerBound(const Table& table) {
    std::array<int, 16> longestRun{};
    std::uint32_t inPlay = 0;
    int bound = 0;
    for (PileBits pile : table.piles) {
        if (pile == 0 || !IsOpen(pile))
            continue;
        inPlay |= RanksIn(pile);
        const int bottom = pile & 0xF;
        const int run = BottomRun(pile);
        if (run > longestRun[bottom])
            longestRun[bottom] = run;
        bound += IsOpenFour(pile);
    }
    inPlay &= ~1u; // rank 0 stands for the empty slots
    for (; inPlay != 0; inPlay &= inPlay - 1)
        bound += 4 - longestRun[__builtin_ctz(inPlay)];
    return bound;
}

} // namespace solver::packed
