#pragma once

#include "Position.h"

#include "model/Table.h"

namespace solver {

// The game's table as the solver sees it: the ranks on each pile, and which are completed.
Position FromTable(const model::Table& table);

} // namespace solver
