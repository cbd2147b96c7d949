#pragma once

#include "Card.h"
#include "DealOrder.h"
#include "Table.h"

namespace model {

// "Rozdaj" begins: play stops while the pack is shuffled, which starts from the cards in
// card-number order so that a deal's number alone decides its order.
void BeginShuffle(Table& table, std::uint32_t dealNumber);

// One exchange of the shuffle, Deck[i] with Deck[j]; the card now at Deck[i] is locked.
void ExchangeForShuffle(Table& table, int i, int j);

// The whole shuffle: BeginShuffle, then for i = 1 to 52 Deck[i] exchanged with
// Deck[i + draw(53 - i)], where draw(n) gives 0 .. n - 1. Every card ends locked.
template <typename Draw> void ShuffleDeck(Table& table, std::uint32_t dealNumber, Draw&& draw) {
    BeginShuffle(table, dealNumber);
    for (int i = 1; i <= CardCount; ++i)
        ExchangeForShuffle(table, i, i + draw(CardCount + 1 - i));
}

// The shuffle is over: every pile reads empty, the history and the sets are cleared, piles
// 14 and 15 are emptied, no card is held, and the deal begins with Deck[52].
void StartDeal(Table& table);

// What one landing of the deal changed.
struct DealtCard {
    int card = 0;
    int pile = 0;
    int slot = 0;
    bool last = false; // the deal is over and play begins
};

// Puts Deck[DealIndex] on its pile. From its first landing on, a pile reads full, so
// nothing may be dropped on it before the deal ends.
DealtCard LandDealtCard(Table& table);

} // namespace model
