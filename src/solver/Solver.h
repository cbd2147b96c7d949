#pragma once

#include "Position.h"

#include <atomic>
#include <cstddef>

namespace solver {

// How much the searches may keep. Exactness never depends on them: smaller only costs time.
struct Limits {
    // Tables a depth-first search remembers, 32 bytes each (a power of two; 16 MB).
    std::size_t tableEntries = std::size_t{1} << 19;
    // Tables the shortest-win search keeps, 56 to 72 bytes each (at most 19 MB); one needing
    // more is searched again by iterative deepening within tableEntries.
    std::size_t bestFirstTables = std::size_t{1} << 18;
};

// Whether `position` (which CheckPosition accepts) can still be won. Exact: the search
// goes on until it finds a win or has seen every table reachable. Returns Cancelled soon
// after `cancel` becomes true. Safe to call from several threads at once.
Verdict Decide(const Position& position, const std::atomic<bool>& cancel,
               const Limits& limits = {});

// What a shortest-win search took, for measuring it.
struct SearchStats {
    std::size_t tablesKept = 0; // by the best-first search
    bool deepened = false;      // it needed more than Limits::bestFirstTables
};

// A shortest win from `position`, or Lost. The same position always gets the same moves.
Solution ShortestWin(const Position& position, const std::atomic<bool>& cancel,
                     const Limits& limits = {}, SearchStats* stats = nullptr);

} // namespace solver
