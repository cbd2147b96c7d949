/*
 * Lists and plays moves on 16-bit piles. ListSteps first has Survey index the piles by top rank,
 * then pairs each open pile's top card with the places it can land; Apply plays one step on a copy
 * of the table. Apply checks nothing, so it relies on steps that are legal for that table.
 */
#include "PackedMoves.h"

namespace solver::packed {
namespace {

// Needs at least one card, or the shift count would be negative. 0x0321 holds three cards, so bits
// 8 to 11 are cleared, leaving 0x0021.
PileBits WithoutTop(PileBits pile) {
    const int count = CountOf(pile);
    return static_cast<PileBits>(pile & ~(0xF << (4 * (count - 1))));
}

// Needs a free slot. Rank 5 on 0x0555 is shifted by 12 to give 0x5555, which is stored as Closed.
PileBits WithOnTop(PileBits pile, int rank) {
    const auto landed = static_cast<PileBits>(pile | (rank << (4 * CountOf(pile))));
    return landed == FourOf(rank) ? Closed : landed;
}

Step StepOf(int from, int to) {
    return {static_cast<std::int8_t>(from), static_cast<std::int8_t>(to)};
}

// The open piles by the rank of their top card: where a card of that rank may land.
struct Landings {
    std::array<std::array<std::int8_t, 4>, 16> piles{};
    std::array<int, 16> count{};
    // The offset lets the zero fill mean "none"; ListSteps subtracts it again and gets -1.
    std::array<int, 16> ofThree{}; // pile + 1 holding exactly three of the rank, or 0
    int firstEmpty = -1;
};

// Fills `landings`; returns true with `step` set when an open four can be dropped back.
bool Survey(const Table& table, int pileCount, Landings& landings, Step& step) {
    for (int p = 0; p < pileCount; ++p) {
        const PileBits pile = table.piles[p];
        if (pile == 0) {
            if (landings.firstEmpty < 0)
                landings.firstEmpty = p;
            continue;
        }
        // Full piles cannot receive a card, so they are left out here, yet ListSteps still takes
        // them as sources.
        if (!IsOpen(pile) || CountOf(pile) == 4) {
            if (IsOpenFour(pile)) {
                step = StepOf(p, p);
                return true;
            }
            continue;
        }
        const int top = TopOf(pile);
        landings.piles[top][landings.count[top]++] = static_cast<std::int8_t>(p);
        if (pile == ThreeOf(top))
            landings.ofThree[top] = p + 1;
    }
    return false;
}

} // namespace

Table Apply(const Table& table, Step step) {
    Table next = table;
    PileBits& from = next.piles[step.from];
    if (step.from == step.to) {
        from = Closed;
        return next;
    }
    const int rank = TopOf(from);
    from = WithoutTop(from);
    next.piles[step.to] = WithOnTop(next.piles[step.to], rank);
    return next;
}

bool IsWon(const Table& table) {
    for (PileBits pile : table.piles)
        if (pile != 0 && pile != Closed)
            return false;
    return true;
}

void ListSteps(const Table& table, int pileCount, StepList& out) {
    Landings landings;
    out.count = 0;
    out.forced = Survey(table, pileCount, landings, out.steps[0]);
    for (int from = 0; from < pileCount && !out.forced; ++from) {
        const PileBits source = table.piles[from];
        if (source == 0 || !IsOpen(source))
            continue;
        const int rank = TopOf(source);
        const int three = landings.ofThree[rank] - 1;
        // The pile of three has this rank on top too, so it must not be matched with itself.
        if (three >= 0 && three != from) {
            out.steps[0] = StepOf(from, three);
            // Overwrites whatever earlier piles listed; the count is set to 1 after the loop.
            out.count = 0;
            out.forced = true;
            break;
        }
        for (int i = 0; i < landings.count[rank]; ++i)
            if (landings.piles[rank][i] != from)
                out.steps[out.count++] = StepOf(from, landings.piles[rank][i]);
        if (landings.firstEmpty >= 0 && CountOf(source) > 1)
            out.steps[out.count++] = StepOf(from, landings.firstEmpty);
    }
    if (out.forced)
        out.count = 1;
}

} // namespace solver::packed
