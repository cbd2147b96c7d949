/*
 * Makes the model's side of a shuffle and deal, without drawing or notifying. BeginShuffle resets
 * the pack, the exchanges order and lock it, and StartDeal empties the piles. Each LandDealtCard
 * then uses up Deck[DealIndex], counting down from 52 until play begins.
 */
#include "Dealing.h"

#include <utility>

namespace model {

void BeginShuffle(Table& table, std::uint32_t dealNumber) {
    table.phase = Phase::Shuffling;
    table.DealNumber = dealNumber;
    table.Redoable.clear();
    for (int i = 1; i <= CardCount; ++i)
        table.Deck[i] = static_cast<std::uint8_t>(i);
}

void ExchangeForShuffle(Table& table, int i, int j) {
    std::swap(table.Deck[i], table.Deck[j]);
    table.Cards[table.Deck[i]].Movable = false;
}

void StartDeal(Table& table) {
    for (Pile& pile : table.Piles) {
        pile.Count = 0;
        pile.Completed = false;
    }
    // Piles 1 to 13 keep old card numbers in Slot until landings overwrite them; these two receive
    // no card, so they are emptied fully.
    table.Piles[DealtPiles + 1].Clear();
    table.Piles[DealtPiles + 2].Clear();
    table.CompletedSets = 0;
    table.history.MoveCount = 0;
    table.DragCard = 0;
    table.SourcePile = 0;
    table.Redoable.clear();
    table.DealIndex = CardCount;
    table.phase = Phase::Dealing;
}

DealtCard LandDealtCard(Table& table) {
    const int n = table.DealIndex;
    DealtCard dealt{table.Deck[n], DealPile(n), DealSlot(n), false};
    Pile& pile = table.Piles[dealt.pile];
    pile.Slot[dealt.slot] = static_cast<std::uint8_t>(dealt.card);
    pile.Count = PileCapacity;
    // Only a pile's top card may move: Deck[49] lands in slot 3 of pile 1 and is movable, Deck[50]
    // in slot 2 is not.
    table.Cards[dealt.card] = {static_cast<std::uint8_t>(dealt.pile),
                               dealt.slot == PileCapacity - 1};
    if (--table.DealIndex == 0) {
        table.phase = Phase::Playing;
        dealt.last = true;
    }
    return dealt;
}

} // namespace model
