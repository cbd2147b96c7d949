#pragma once

#include "Packed.h"

#include <array>
#include <cstdint>

namespace solver::packed {

// A move between pile indices 0..MaxPiles-1; from == to drops an open four's top card back.
struct Step {
    std::int8_t from = 0;
    std::int8_t to = 0;
};

// The most moves a table offers: each top card goes to at most three piles of its rank
// and one empty pile.
inline constexpr int MaxSteps = MaxPiles * 4;
using Steps = std::array<Step, MaxSteps>;

struct StepList {
    Steps steps;
    int count = 0;
    bool forced = false; // the one step listed never makes a shortest win longer
};

Table Apply(const Table& table, Step step);

bool IsWon(const Table& table);

// The moves worth trying on `table` (pileCount piles in use). When completing a set is
// possible (an open four dropped back on itself, or the fourth card of a rank onto a pile
// of exactly three of it) that move alone is listed, as forced: completing it at once never
// makes a win longer. Otherwise every legal move, except that of all the empty piles only
// the first is a target, and a pile's only card never moves to an empty pile (the table
// would stay the same up to the order of the piles).
void ListSteps(const Table& table, int pileCount, StepList& out);

} // namespace solver::packed
