#pragma once

#include "Karta.h"
#include "Stolik.h"
#include "model/OneBased.h"
#include "model/Table.h"

using CardControls = model::OneBased<TKarta*, model::CardCount>; // by card number
using PileControls = model::OneBased<TStolik*, model::PileCount>;

// The table on the screen: the card and pile controls, by number, over the model they show.
// Where a card lies in the pack and which card is held are the model's to say.
class TableControls {
public:
    explicit TableControls(const model::Table& table) : table_(table) {}
    TableControls(const TableControls&) = delete;
    TableControls& operator=(const TableControls&) = delete;

    const model::Table& model() const { return table_; }
    // The controls, made once by BuildTable.
    void Set(const CardControls& cards, const PileControls& piles) {
        cards_ = cards;
        piles_ = piles;
    }
    const CardControls& Cards() const { return cards_; }
    const PileControls& Piles() const { return piles_; }

    TKarta& Card(int number) const { return *cards_[number]; }
    TKarta& DeckCard(int i) const { return *cards_[table_.Deck[i]]; }
    TKarta* DragCard() const { return table_.DragCard ? cards_[table_.DragCard] : nullptr; }

private:
    const model::Table& table_;
    CardControls cards_;
    PileControls piles_;
};
