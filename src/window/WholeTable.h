#pragma once

#include "model/Table.h"

class Game;

// Lays `table` out at once, without any glide: every card on its pile as the model says,
// completed sets shown, the phase and the last move in the status label.
void LayOutWholeTable(Game& game, const model::Table& table);
