#pragma once

#include "model/Change.h"

class Game;

// Shows one change of the game on the table, once the model holds it: the shuffle's cards
// snapping into the bottom row, the deal's landings, a card taken up, the blocking glide of
// a card that lands, the look of its pile, the status label and the end of a won game.
void ShowChange(Game& game, const model::Change& change);
