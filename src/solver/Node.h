#pragma once

#include "CanonicalKey.h"
#include "PackedMoves.h"

namespace solver::packed {

// A table in the game's pile order, for making moves, with its key, for remembering it.
struct Node {
    Table table;
    Key key;
};

Node NodeOf(const Table& table);

// The node after `step`; the key follows the move instead of being sorted anew.
Node ChildOf(const Node& node, Step step);

} // namespace solver::packed
