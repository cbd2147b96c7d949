// Prints the table that deal N leaves, in floranty-solve's one-line form, so that a
// real-window test knows what the game shows after `floranty --deal N`.
#include "model/DealNumber.h"
#include "model/DealtPosition.h"
#include "solver/PositionText.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>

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
    const std::string_view text = argc == 2 ? argv[1] : "";
    std::uint32_t dealNumber = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), dealNumber);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        dealNumber < model::FirstDealNumber) {
        std::fputs("usage: floranty-dealt-table N   (N = 1 .. 4294967295)\n", stderr);
        return 2;
    }
    std::printf("%s\n", solver::FormatPosition(DealtTable(dealNumber)).c_str());
    return 0;
}
