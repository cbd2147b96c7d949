/*
 * Copies the game's table pile by pile into a solver position, turning card numbers into ranks and
 * completed piles into locked ones; suits are dropped on the way.
 */
#include "TablePosition.h"

namespace solver {

Position FromTable(const model::Table& table) {
    Position position;
    position.rankCount = model::RankCount;
    for (const model::Pile& pile : table.Piles) {
        Pile& seen = position.piles.emplace_back();
        seen.count = pile.Count;
        seen.locked = pile.Completed;
        for (int k = 0; k < pile.Count; ++k)
            seen.ranks[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(
                model::Table::RankOf(pile.Slot[static_cast<std::size_t>(k)]));
    }
    return position;
}

} // namespace solver
