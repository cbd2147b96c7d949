#include "DealOrders.h"

#include "showing/Game.h"

#include <algorithm>

std::array<int, 52> CardNumberOrder() {
    std::array<int, 52> order{};
    for (int i = 0; i < 52; ++i)
        order[i] = i + 1;
    return order;
}

std::array<int, 52> SetsDealtWhole() {
    // Deck[52 - 4(p - 1) - k] goes to slot k of pile p: give pile p the four cards of rank p.
    std::array<int, 52> order{};
    for (int p = 1; p <= 13; ++p)
        for (int k = 0; k < 4; ++k)
            order[52 - 4 * (p - 1) - k - 1] = k * 13 + p;
    return order;
}

std::array<int, 52> DealWith(std::initializer_list<PileCards> piles) {
    std::array<int, 52> order = CardNumberOrder();
    for (const PileCards& wanted : piles)
        for (int k = 0; k < 4; ++k) {
            const int index = 52 - 4 * (wanted.pile - 1) - k - 1;
            const auto from = std::find(order.begin(), order.end(), wanted.cards[k]);
            std::iter_swap(from, order.begin() + index);
        }
    return order;
}

std::vector<int> ShuffleDrawsFor(const std::array<int, 52>& cardNumbers) {
    std::array<int, 53> deck{};
    // Every shuffle starts from the cards in card-number order.
    for (int i = 1; i <= 52; ++i)
        deck[i] = i;
    std::vector<int> draws;
    for (int i = 1; i <= 52; ++i) {
        int j = i;
        while (deck[j] != cardNumbers[i - 1])
            ++j;
        draws.push_back(j - i);
        std::swap(deck[i], deck[j]);
    }
    return draws;
}
