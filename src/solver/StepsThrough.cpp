#include "Node.h"
#include "Searches.h"

namespace solver::packed {
namespace {

// Every legal move, in a fixed order: the searches list fewer, and in a table whose piles
// lie in another order they may have picked another of two equivalent moves.
std::vector<Step> LegalSteps(const Table& table, int pileCount) {
    std::vector<Step> steps;
    for (int from = 0; from < pileCount; ++from) {
        const PileBits source = table.piles[from];
        if (source == 0 || !IsOpen(source))
            continue;
        for (int to = 0; to < pileCount; ++to) {
            const PileBits target = table.piles[to];
            const bool fits = IsOpen(target) && CountOf(target) < 4 &&
                              (target == 0 || TopOf(target) == TopOf(source));
            if ((to == from && IsOpenFour(source)) || (to != from && fits))
                steps.push_back({static_cast<std::int8_t>(from), static_cast<std::int8_t>(to)});
        }
    }
    return steps;
}

} // namespace

std::vector<Step> StepsThrough(const Table& table, int pileCount, const std::vector<Table>& keys) {
    std::vector<Step> steps;
    Node node = NodeOf(table);
    for (const Table& key : keys) {
        for (Step step : LegalSteps(node.table, pileCount)) {
            const Node next = ChildOf(node, step);
            if (next.key.sorted == key) {
                steps.push_back(step);
                node = next;
                break;
            }
        }
    }
    return steps;
}

} // namespace solver::packed
