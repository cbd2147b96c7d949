/*
 * Rebuilds a game by dealing a given pack and playing recorded steps on it. ReplayGame checks the
 * pack, lets DealtTable lay it out, then feeds the steps in order to ApplyStep and stops at the
 * first that does not fit. Each step changes the same table, history and redo list included, so a
 * step has meaning only after all those before it.
 */
#include "Replay.h"

#include "DealOrder.h"
#include "Dealing.h"
#include "Play.h"
#include "Rules.h"

#include <algorithm>

namespace model {

namespace {

// The rank in the record is compared with the top card before anything is lifted. A full target
// makes NaStol return the card unrecorded, which counts as failure here.
bool MoveCard(Table& table, const TMoveRecord& move) {
    if (move.From < 1 || move.From > PileCount || move.To < 1 || move.To > PileCount)
        return false;
    const int card = table.Piles[move.From].TopCard();
    if (card == 0 || Table::RankOf(card) != move.Rank || table.Piles[move.From].Completed)
        return false;
    if (ZeStolu(table, move.From) != card)
        return false;
    const Placement placed = NaStol(table, card, move.To);
    table.DragCard = 0;
    return placed.recorded && placed.move == move;
}

} // namespace

DeckCards DeckCardsOf(const Table& table) {
    DeckCards deck{};
    for (int i = 1; i <= CardCount; ++i)
        deck[static_cast<std::size_t>(i - 1)] = table.Deck[i];
    return deck;
}

// After sorting, element i must be i + 1. With two 7s and no 8, element 7 holds 7 where 8 is
// expected, so the pack is refused.
bool IsWholePack(const DeckCards& deck) {
    DeckCards sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < CardCount; ++i)
        if (sorted[static_cast<std::size_t>(i)] != i + 1)
            return false;
    return true;
}

// Reads the piles in dealing order: the card at DealPile(n), DealSlot(n) becomes Deck[n].
DeckCards DealtDeckOf(const Table& table) {
    DeckCards deck{};
    for (int n = 1; n <= CardCount; ++n)
        deck[static_cast<std::size_t>(n - 1)] =
            table.Piles[DealPile(n)].Slot[static_cast<std::size_t>(DealSlot(n))];
    return deck;
}

Table DealtTable(const DeckCards& deck, std::uint32_t dealNumber) {
    Table table;
    BeginShuffle(table, dealNumber);
    // Written after BeginShuffle, so the given pack replaces whatever order Deck had.
    for (int i = 1; i <= CardCount; ++i)
        table.Deck[i] = deck[static_cast<std::size_t>(i - 1)];
    table.DragCard = 0;
    StartDeal(table);
    while (!LandDealtCard(table).last) {
    }
    return table;
}

bool ApplyStep(Table& table, const PlayedStep& step) {
    if (!table.InputEnabled())
        return false;
    switch (step.kind) {
    case StepKind::Made:
        // A new move leaves nothing to redo.
        table.Redoable.clear();
        return MoveCard(table, step.move);
    case StepKind::Undone: {
        const std::optional<Undone> undone = UndoLast(table);
        return undone && undone->move == step.move;
    }
    case StepKind::Redone: {
        const std::optional<TMoveRecord> next = RedoableMove(table);
        if (!next || *next != step.move)
            return false;
        // Only the entry being replayed is removed; moves taken back earlier can still be redone.
        table.Redoable.pop_back();
        return MoveCard(table, step.move);
    }
    case StepKind::CompletedInPlace: {
        const int pile = step.move.From;
        if (pile < 1 || pile > PileCount || table.Piles[pile].Completed ||
            ZeStolu(table, pile) == 0)
            return false;
        // Lifting the top card and putting it back takes the pile from four cards to three and to
        // four again, so NaStol tests it for a set.
        const Placement placed = NaStol(table, table.DragCard, pile);
        table.DragCard = 0;
        return placed.completed;
    }
    case StepKind::RedoCleared:
        table.Redoable.clear();
        return true;
    }
    return false;
}

std::optional<Table> ReplayGame(const DeckCards& deck, std::uint32_t dealNumber,
                                const std::vector<PlayedStep>& steps) {
    if (!IsWholePack(deck))
        return std::nullopt;
    Table table = DealtTable(deck, dealNumber);
    for (const PlayedStep& step : steps)
        if (!ApplyStep(table, step))
            return std::nullopt;
    return table;
}

} // namespace model
