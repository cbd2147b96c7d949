#include "SolverPositions.h"

#include "model/HeldCard.h"
#include "model/Play.h"

namespace {

solver::Position PositionOfWholeTable(const model::Table& table) {
    solver::Position position;
    position.rankCount = model::RankCount;
    for (const model::Pile& pile : table.Piles) {
        solver::Pile& seen = position.piles.emplace_back();
        seen.count = pile.Count;
        seen.locked = pile.Completed;
        for (int k = 0; k < pile.Count; ++k)
            seen.ranks[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(
                model::Table::RankOf(pile.Slot[static_cast<std::size_t>(k)]));
    }
    return position;
}

} // namespace

solver::Position SolverPosition(const model::Table& table) {
    return PositionOfWholeTable(model::WithHeldCardBack(table));
}

std::vector<solver::Position> PositionsAfterEachMove(const model::Table& table) {
    model::Table earlier = model::WithHeldCardBack(table);
    std::vector<solver::Position> positions(static_cast<std::size_t>(table.history.MoveCount) + 1);
    for (int k = table.history.MoveCount; k >= 0; --k) {
        positions[static_cast<std::size_t>(k)] = PositionOfWholeTable(earlier);
        if (k > 0 && !model::UndoLast(earlier))
            break;
    }
    return positions;
}
