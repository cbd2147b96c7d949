/*
 * Turns saved data into a table that can be played, either from a pack alone or from a whole
 * table. LaidOutDeal fills the piles by the dealing order, while Playable checks piles, pack,
 * phase and history and returns a corrected copy or nothing. Both finish with PlaceCardsFromPiles,
 * so the card states always follow from the piles.
 */
#include "Restore.h"

#include "DealOrder.h"
#include "Rules.h"

#include <bitset>

namespace model {

namespace {

// `seen` is shared by all piles of one table, so a card lying on two of them is caught at the
// second.
bool SoundPile(const Pile& pile, std::bitset<CardCount + 1>& seen) {
    if (pile.Count > PileCapacity)
        return false;
    std::array<int, PileCapacity> ranks{};
    for (int k = 0; k < PileCapacity; ++k) {
        const int card = pile.Slot[static_cast<std::size_t>(k)];
        // Cards fill the slots from the bottom without gaps: Count 2 with slots 5, 0, 9, 0 fails
        // at k = 1.
        if ((k < pile.Count) != (card != 0))
            return false;
        if (card == 0)
            continue;
        // The range comes first because bitset::test throws for a position past its end.
        if (card > CardCount || seen.test(static_cast<std::size_t>(card)))
            return false;
        seen.set(static_cast<std::size_t>(card));
        ranks[static_cast<std::size_t>(k)] = Table::RankOf(card);
    }
    // Four of one rank not marked completed are accepted, as a deal can produce them.
    return !pile.Completed || IsCompletedSet(pile.Count, ranks);
}

bool SoundHistory(const History& history) {
    if (history.MoveCount < 0 || history.MoveCount > MoveLimit)
        return false;
    for (int i = 1; i <= history.MoveCount; ++i) {
        const TMoveRecord& move = history.Moves[i];
        if (!IsPileNumber(move.From) || !IsPileNumber(move.To) || move.From == move.To ||
            move.Rank < 1 || move.Rank > RankCount)
            return false;
    }
    return true;
}

// Where each card lies and which can be picked up follow from the piles alone.
void PlaceCardsFromPiles(Table& table) {
    for (CardState& card : table.Cards)
        card = CardState{};
    for (int p = 1; p <= PileCount; ++p) {
        const Pile& pile = table.Piles[p];
        for (int k = 0; k < pile.Count; ++k)
            table.Cards[pile.Slot[static_cast<std::size_t>(k)]] = {
                static_cast<std::uint8_t>(p), k == pile.Count - 1 && !pile.Completed};
    }
}

} // namespace

Table LaidOutDeal(const std::array<std::uint8_t, CardCount>& deck) {
    Table table;
    table.phase = Phase::Playing;
    for (int n = 1; n <= CardCount; ++n) {
        table.Deck[n] = deck[static_cast<std::size_t>(n - 1)];
        // Mirrors the thirteen dealt piles: pile 1 goes to 13, and pile 7 stays where it is.
        Pile& pile = table.Piles[DealtPiles + 1 - DealPile(n)];
        pile.Slot[static_cast<std::size_t>(DealSlot(n))] = table.Deck[n];
        pile.Count = PileCapacity;
    }
    PlaceCardsFromPiles(table);
    return table;
}

std::optional<Table> Playable(const Table& table) {
    if (table.phase != Phase::Playing && table.phase != Phase::Won)
        return std::nullopt;
    std::bitset<CardCount + 1> seen;
    int sets = 0;
    for (const Pile& pile : table.Piles) {
        if (!SoundPile(pile, seen))
            return std::nullopt;
        sets += pile.Completed;
    }
    std::bitset<CardCount + 1> deck;
    for (int n = 1; n <= CardCount; ++n)
        if (table.Deck[n] >= 1 && table.Deck[n] <= CardCount)
            deck.set(table.Deck[n]);
    // Deck has 52 entries, so 52 different numbers in it mean that none repeats. Thirteen sets and
    // the Won phase must occur together.
    if (seen.count() != CardCount || deck.count() != CardCount || sets != table.CompletedSets ||
        (sets == RankCount) != (table.phase == Phase::Won) || !SoundHistory(table.history))
        return std::nullopt;
    // All 52 cards lie on piles by now, so none is held and the drag and deal fields can be reset.
    Table playable = table;
    playable.DragCard = 0;
    playable.SourcePile = 0;
    playable.DealIndex = 0;
    PlaceCardsFromPiles(playable);
    return playable;
}

} // namespace model
