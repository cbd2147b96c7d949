#pragma once

#include "PackedMoves.h"
#include "Position.h"

#include <atomic>
#include <cstddef>
#include <vector>

namespace solver::packed {

// Finds whether some win exists: depth first, the moves that leave the lowest bound first,
// every table seen once. Remembers up to `tableEntries` tables it has finished with.
Verdict FindAnyWin(const Table& table, int pileCount, const std::atomic<bool>& cancel,
                   std::size_t tableEntries);

enum class Outcome { Won, Cancelled, OutOfRoom };

// A* on moves made plus LowerBound: the first win taken from the queue is a shortest.
// Keeps every table it reaches, at most `maxTables` of them, and gives up (OutOfRoom)
// rather than keep more; `kept` tells how many it kept.
Outcome FindShortestWinBestFirst(const Table& table, int pileCount, const std::atomic<bool>& cancel,
                                 std::size_t maxTables, std::vector<Step>& steps,
                                 std::size_t& kept);

// Iterative deepening on moves made plus LowerBound, with a transposition table of at most
// `tableEntries` raising the bounds of tables already searched: slower, but in fixed memory.
// Only for tables known to be winnable.
Verdict FindShortestWinDeepening(const Table& table, int pileCount, const std::atomic<bool>& cancel,
                                 std::size_t tableEntries, std::vector<Step>& steps);

// The steps, in the game's pile order, that lead from `table` through the tables `keys`
// (sorted piles), each one move from the one before.
std::vector<Step> StepsThrough(const Table& table, int pileCount, const std::vector<Table>& keys);

} // namespace solver::packed
