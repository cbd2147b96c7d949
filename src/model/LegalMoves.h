#pragma once

#include "Table.h"

#include <utility>
#include <vector>

namespace model {

// Every move the rules allow on the table, as (from, to) pile pairs, in pile order: the top
// card of an open pile onto another pile that takes it. Dropping a card back on its own
// pile is not among them.
std::vector<std::pair<int, int>> LegalMoves(const Table& table);

} // namespace model
