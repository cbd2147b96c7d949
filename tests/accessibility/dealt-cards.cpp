// Prints the cards deal N leaves on each pile, one pile a line, bottom to top, each card
// as suit (1 clubs, 2 diamonds, 3 hearts, 4 spades) and rank (1 ace .. 13 king): "3.12
// 4.7 1.12". The listening test checks the names the game gives its piles against these.
#include "DealArgument.h"
#include "model/DealNumber.h"
#include "model/DealOrder.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    const std::optional<std::uint32_t> dealNumber = DealArgument(argc, argv);
    if (!dealNumber) {
        std::fputs("usage: floranty-dealt-cards N   (N = 1 .. 4294967295)\n", stderr);
        return 2;
    }
    const model::DeckOrder deck = model::DeckForDeal(*dealNumber);
    std::array<std::array<std::string, model::PileCapacity>, model::PileCount> piles{};
    for (int n = 1; n <= model::CardCount; ++n) {
        const model::Card card = deck[static_cast<std::size_t>(n - 1)];
        piles[static_cast<std::size_t>(model::DealPile(n) - 1)]
             [static_cast<std::size_t>(model::DealSlot(n))] =
                 std::to_string(card.suit) + "." + std::to_string(card.rank);
    }
    for (const auto& pile : piles) {
        std::string line;
        for (const std::string& card : pile)
            if (!card.empty())
                line += (line.empty() ? "" : " ") + card;
        std::printf("%s\n", line.c_str());
    }
    return 0;
}
