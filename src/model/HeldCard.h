#pragma once

#include "Table.h"

namespace model {

// The table as it would be with the held card back on top of the pile it was taken from,
// exactly as before it was taken (a dealt four of a kind stays open): a whole table of 52
// cards for whoever reads the game rather than the hand. Without a held card, the table.
Table WithHeldCardBack(Table table);

} // namespace model
