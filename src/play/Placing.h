#pragma once

#include "model/Change.h"

class TableControls;
class TKarta;

namespace toolkit {
class Services;
}

namespace play {

// Shows a card the model has put on a pile: the card (change.card) comes to the front and
// glides from where it lies to its slot (change.pile, change.slot), and the pile shows
// whether it is now a completed set.
void ShowLanding(const TableControls& table, toolkit::Services& services,
                 const model::Change& change);

// A card with nowhere to go glides back to its place in the bottom row.
void SendHome(const TableControls& table, toolkit::Services& services, TKarta& card);

// A whole table laid out at once: every card glides to its place, in the order of the
// pack from Deck[52] down, or (a game brought back) is put there at once; completed sets
// show as such.
void ShowRestored(const TableControls& table, toolkit::Services& services, bool atOnce);

} // namespace play
