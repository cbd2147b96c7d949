// Prints the cards deal N leaves on each pile, one pile a line, bottom to top, each card
// as suit (1 clubs, 2 diamonds, 3 hearts, 4 spades) and rank (1 ace .. 13 king): "3.12
// 4.7 1.12". The listening test checks the names the game gives its piles against these.
#include "model/DealNumber.h"
#include "model/DealOrder.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char** argv) {
    const std::string_view text = argc == 2 ? argv[1] : "";
    std::uint32_t dealNumber = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), dealNumber);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        dealNumber < model::FirstDealNumber) {
        std::fputs("usage: floranty-dealt-cards N   (N = 1 .. 4294967295)\n", stderr);
        return 2;
    }
    const model::DeckOrder deck = model::DeckForDeal(dealNumber);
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
