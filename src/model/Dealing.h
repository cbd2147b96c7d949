#pragma once

#include "Card.h"
#include "DealOrder.h"
#include "Table.h"

namespace model {

// "Rozdaj" begins: play stops while the pack is shuffled, which starts from the cards in
// card-number order so that a deal's number alone decides its order.
void BeginShuffle(Table& table, std::uint32_t dealNumber);

// One exchange of the shuffle, Deck[i] with Deck[j], passed through DragCard, which is
// left holding Deck[52] at the end; the card now at Deck[i] is locked.
void ExchangeForShuffle(Table& table, int i, int j);

// The shuffle is over: every pile reads empty, the history and the sets are cleared, piles
// 14 and 15 are emptied, and the deal begins with Deck[52].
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
