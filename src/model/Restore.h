#pragma once

#include "Table.h"

#include <array>
#include <cstdint>
#include <optional>

namespace model {

// The table a saved deal lays out again: Deck as saved (`deck[n - 1]` is Deck[n]), the
// four cards once dealt to pile p back on pile 14 - p in the same order, laid out as a deal
// lays them: only top cards movable, no set completed, no history and no deal number.
// So a table reached by a restore is the table a deal of the same piles reaches.
Table LaidOutDeal(const std::array<std::uint8_t, CardCount>& deck);

// `table` as the game keeps it when it is one the game can be in, nothing held: every card
// on exactly one pile, counts that match the slots, completed piles that are sets and are
// counted, a history of real piles, in play or won. What can be worked out from the piles
// (where each card lies, which cards can be picked up) is worked out again. None otherwise.
std::optional<Table> Playable(const Table& table);

} // namespace model
