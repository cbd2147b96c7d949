#pragma once

#include <QPoint>

class Game;
class TKarta;

namespace play {

// Number of steps of a glide over (dx, dy): about five pixels a step, at least one.
int GlideSteps(int dx, int dy);

// Moves the card from `start` to `destination` in GlideSteps steps, each drawn at once and
// followed by a one-millisecond pause. Nothing else runs until the card has arrived.
void GlideCard(Game& game, TKarta& card, QPoint start, QPoint destination);

} // namespace play
