/*
 * Bridges the one-based positions and moves of the callers and the zero-based bit tables of the
 * searches. Decide packs the position and asks for any win; ShortestWin runs Decide first, then a
 * best-first search, and falls back to iterative deepening when that one runs out of room.
 */
#include "Solver.h"

#include "Packed.h"
#include "Searches.h"

namespace solver {

namespace packed {

// Each rank takes four bits, bottom card lowest: ranks 12, 7, 12 become 0xC7C. An empty open pile
// is 0, while locked piles and unused places are Closed, so no move touches them.
Table Pack(const Position& position) {
    Table table;
    table.piles.fill(Closed);
    for (std::size_t p = 0; p < position.piles.size(); ++p) {
        const Pile& pile = position.piles[p];
        PileBits bits = 0;
        for (int slot = 0; slot < pile.count; ++slot)
            bits = static_cast<PileBits>(bits | (pile.ranks[slot] << (4 * slot)));
        table.piles[p] = pile.locked ? Closed : bits;
    }
    return table;
}

} // namespace packed

Verdict Decide(const Position& position, const std::atomic<bool>& cancel, const Limits& limits) {
    const auto pileCount = static_cast<int>(position.piles.size());
    return packed::FindAnyWin(packed::Pack(position), pileCount, cancel, limits.tableEntries);
}

Solution ShortestWin(const Position& position, const std::atomic<bool>& cancel,
                     const Limits& limits, SearchStats* stats) {
    // A position that is lost or cancelled here returns at once, with `stats` left untouched.
    Solution solution{Decide(position, cancel, limits), {}};
    if (solution.verdict != Verdict::Winnable)
        return solution;
    const auto pileCount = static_cast<int>(position.piles.size());
    const packed::Table table = packed::Pack(position);
    std::vector<packed::Step> steps;
    SearchStats measured;
    const packed::Outcome outcome = packed::FindShortestWinBestFirst(
        table, pileCount, cancel, limits.bestFirstTables, steps, measured.tablesKept);
    measured.deepened = outcome == packed::Outcome::OutOfRoom;
    if (stats)
        *stats = measured;
    if (outcome == packed::Outcome::Cancelled)
        solution.verdict = Verdict::Cancelled;
    if (outcome == packed::Outcome::OutOfRoom)
        solution.verdict =
            packed::FindShortestWinDeepening(table, pileCount, cancel, limits.tableEntries, steps);
    // Steps count piles from 0, moves from 1.
    for (const packed::Step& step : steps)
        solution.moves.push_back({step.from + 1, step.to + 1});
    return solution;
}

} // namespace solver
