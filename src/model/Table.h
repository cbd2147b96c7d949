#pragma once

#include "Card.h"
#include "History.h"
#include "OneBased.h"
#include "Phase.h"
#include "Pile.h"

#include <cstdint>
#include <vector>

namespace model {

// What the game knows of one card besides its identity.
struct CardState {
    std::uint8_t PileNo = 0; // pile it was last put on; 0 before its first deal and while dragged
    bool Movable = false;    // the player may pick it up
    bool operator==(const CardState&) const = default;
};

// The whole state of a game: the pack in its dealt order, the fifteen piles, the card held
// by the player, the history and the phase. Cards are named by their numbers 1..52.
struct Table {
    Table();

    OneBased<std::uint8_t, CardCount> Deck; // the shuffle order, which is the deal
    OneBased<Pile, PileCount> Piles;        // pile p is Piles[p]
    OneBased<CardState, CardCount> Cards;   // by card number
    std::uint8_t DragCard = 0;              // the card the player holds, 0 when none is held
    std::uint8_t SourcePile = 0;            // pile the held card was taken from, or 0
    std::uint8_t CompletedSets = 0;
    Phase phase = Phase::BeforeFirstDeal;
    History history;
    std::int32_t DealIndex = 0;        // Deck index of the card being dealt, 52 down to 1
    std::uint32_t DealNumber = 0;      // the numbered deal in play; 0 for none (or a restored one)
    std::vector<TMoveRecord> Redoable; // moves taken back, the next to redo last

    bool InputEnabled() const { return phase == Phase::Playing; }
    // A card is held by the player: taken off its pile and not yet dropped.
    bool Dragging() const;
    static int RankOf(int card) { return Card::FromNumber(card).rank; }
    int TopRank(int pile) const;
    // Index in Deck of the card with this number.
    int DeckIndexOf(int card) const;
    // Takes every card off the table and forgets the game: no pile, history or held card.
    void Clear();
    bool operator==(const Table&) const = default;
};

} // namespace model
