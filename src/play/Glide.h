#pragma once

#include <QPoint>

class TKarta;

namespace toolkit {
class Services;
}

namespace play {

// Number of steps of a glide over (dx, dy): about five pixels a step, at least one.
int GlideSteps(int dx, int dy);

// Moves the card from `start` to `destination` in GlideSteps steps, each drawn at once and
// followed by a one-millisecond pause. Nothing else runs until the card has arrived.
void GlideCard(toolkit::Services& services, TKarta& card, QPoint start, QPoint destination);

} // namespace play
