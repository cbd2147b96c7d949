#pragma once

#include "toolkit/Control.h"

class Game;

namespace play {

// The card mouse handlers: a left press picks up a movable card, moves drag it by the
// pointer's displacement, and the release drops it on the first pile under its centre
// that takes it, or back on the pile it came from.
void PressCard(Game& game, toolkit::TControl* sender, toolkit::MouseButton button);
void DragHeldCard(Game& game, toolkit::TShiftState shift);
void ReleaseCard(Game& game, toolkit::MouseButton button);

// Drops a held card where it lies, as a release there would; does nothing when no card
// is held.
void DropHeldCard(Game& game);

} // namespace play
