#pragma once

#include "model/Change.h"

class Game;
class TKarta;

namespace play {

// Shows a card the model has put on a pile: it comes to the front and glides from where it
// lies to its slot (change.pile, change.slot), the pile shows whether it is now a completed
// set, and the win (change.won) turns every pile grey for the celebration.
void ShowLanding(Game& game, TKarta& card, const model::Change& change);

// A card with nowhere to go glides back to its place in the bottom row.
void SendHome(Game& game, TKarta& card);

// A whole table laid out at once: every card glides to its place, in the order of the
// pack from Deck[52] down, and completed sets show as such.
void ShowRestored(Game& game);

} // namespace play
