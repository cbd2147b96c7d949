// Prints the table that deal N leaves, in floranty-solve's one-line form, so that a
// real-window test knows what the game shows after `floranty --deal N`.
#include "DealArgument.h"
#include "model/DealNumber.h"
#include "model/DealtPosition.h"
#include "solver/PositionText.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace {

solver::Position DealtTable(std::uint32_t dealNumber) {
    const model::DealtPosition dealt = model::DealtRanks(model::DeckForDeal(dealNumber));
    solver::Position position;
    position.rankCount = model::RankCount;
    for (const model::DealtPile& pile : dealt) {
        solver::Pile& seen = position.piles.emplace_back();
        seen.ranks = pile.ranks;
        seen.count = static_cast<std::uint8_t>(pile.count);
    }
    return position;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<std::uint32_t> dealNumber = DealArgument(argc, argv);
    if (!dealNumber) {
        std::fputs("usage: floranty-dealt-table N   (N = 1 .. 4294967295)\n", stderr);
        return 2;
    }
    std::printf("%s\n", solver::FormatPosition(DealtTable(*dealNumber)).c_str());
    return 0;
}
