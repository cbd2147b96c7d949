/*
 * Converts tables to solver positions, with any held card put back first.
 */
#include "SolverPositions.h"

#include "model/HeldCard.h"
#include "model/Play.h"
#include "solver/TablePosition.h"

solver::Position SolverPosition(const model::Table& table) {
    return solver::FromTable(model::WithHeldCardBack(table));
}

std::vector<solver::Position> PositionsAfterEachMove(const model::Table& table) {
    model::Table earlier = model::WithHeldCardBack(table);
    std::vector<solver::Position> positions(static_cast<std::size_t>(table.history.MoveCount) + 1);
    // Fills from the end while undoing a copy: with 3 moves, element 3 is the present table and
    // element 0 the deal.
    for (int k = table.history.MoveCount; k >= 0; --k) {
        positions[static_cast<std::size_t>(k)] = solver::FromTable(earlier);
        if (k > 0 && !model::UndoLast(earlier))
            break;
    }
    return positions;
}
