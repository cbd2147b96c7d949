#pragma once

#include "MoveRecord.h"
#include "Table.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace model {

// One step of a game as it was played: a move made, taken back, or made again, and the
// redo list dropped without a move (a redo the table no longer allows), and a dealt four of
// a kind completed where it lies (its top card put back on its own pile: move.From == To).
enum class StepKind : std::uint8_t {
    Made = 1,
    Undone = 2,
    Redone = 3,
    RedoCleared = 4,
    CompletedInPlace = 5
};

struct PlayedStep {
    StepKind kind = StepKind::Made;
    TMoveRecord move;
    bool operator==(const PlayedStep&) const = default;
};

// Card numbers in Deck order: element 0 is Deck[1].
using DeckCards = std::array<std::uint8_t, CardCount>;

DeckCards DeckCardsOf(const Table& table);
// Whether `deck` holds each of the 52 cards once: only such a pack can be dealt.
bool IsWholePack(const DeckCards& deck);
// The pack whose deal leaves the cards of `table` where they lie now: for a table just
// dealt, its own Deck; for one laid out from the deal file, the pack that deals it.
DeckCards DealtDeckOf(const Table& table);
// The table a deal leaves, ready to play, without any animation: Deck is `deck`, every
// card on its pile, nothing to take back.
Table DealtTable(const DeckCards& deck, std::uint32_t dealNumber);
// The table after `steps`, played from the deal of `deck` through the game's own
// operations, with its history and redo list. Empty when a step is not one the table
// allows (the steps do not belong to this deal).
std::optional<Table> ReplayGame(const DeckCards& deck, std::uint32_t dealNumber,
                                const std::vector<PlayedStep>& steps);
// Applies one step to `table`; false, with the table in an unknown state, when it does not fit.
bool ApplyStep(Table& table, const PlayedStep& step);

} // namespace model
