#pragma once

#include "Packed.h"

namespace solver::packed {

// The fewest moves that can still win from `table`: of each rank in play, every card
// outside the longest run of that rank at the bottom of a pile has to move at least once,
// and an open four still takes its drop back. A move changes it by at most one, so it
// never overestimates and never drops by more than a move's cost.
int LowerBound(const Table& table);

} // namespace solver::packed
