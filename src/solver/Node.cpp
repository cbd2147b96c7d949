/*
 * Pairs a table with its key, and derives a child's key from the two changed piles.
 */
#include "Node.h"

namespace solver::packed {

Node NodeOf(const Table& table) {
    return {table, KeyOf(table)};
}

Node ChildOf(const Node& node, Step step) {
    const Table next = Apply(node.table, step);
    // When from == to one pile changes, so the second slot is 0 on both sides.
    const PileBits before[2] = {node.table.piles[step.from],
                                step.from == step.to ? PileBits{0} : node.table.piles[step.to]};
    const PileBits after[2] = {next.piles[step.from],
                               step.from == step.to ? PileBits{0} : next.piles[step.to]};
    return {next, KeyAfter(node.key, before, after)};
}

} // namespace solver::packed
