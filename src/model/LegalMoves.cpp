/*
 * Tries the top card of each open, non-empty pile on every other pile, without consulting the
 * phase or a held card.
 */
#include "LegalMoves.h"

#include "Rules.h"

namespace model {

std::vector<std::pair<int, int>> LegalMoves(const Table& table) {
    std::vector<std::pair<int, int>> moves;
    for (int from = 1; from <= PileCount; ++from) {
        const Pile& source = table.Piles[from];
        // The count test also guarantees a real top card for RankOf.
        if (source.Count == 0 || source.Completed)
            continue;
        const int rank = Table::RankOf(source.TopCard());
        for (int to = 1; to <= PileCount; ++to)
            if (to != from && MayPlace(table.Piles[to].Count, table.TopRank(to), rank))
                moves.emplace_back(from, to);
    }
    return moves;
}

} // namespace model
