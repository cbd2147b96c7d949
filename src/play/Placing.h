#pragma once

#include <QPoint>

#include "model/Change.h"
#include "model/Play.h"

class Game;
class TKarta;

namespace play {

// Puts the card on pile `target` (a full target sends it back to the pile it came from):
// records and shows the move, glides the card to its place, marks a completed set and,
// at the thirteenth, ends the game.
model::Placement PlaceCard(Game& game, TKarta& card, int target);

// Shows a placement the model has made: the move in the label, the glide from `start`,
// the pile's new look and the end of a won game.
void ShowPlacement(Game& game, TKarta& card, QPoint start, const model::Placement& placed);

// Tells the window of a move the placement made (MoveMade, MoveUndone, MoveRedone).
void TellMove(Game& game, model::What what, int card, const model::Placement& placed);

} // namespace play
