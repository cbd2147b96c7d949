#pragma once

#include "toolkit/Control.h"

class TableControls;
struct DragPointer;

namespace model {
class GameController;
}

namespace toolkit {
class Services;
}

namespace play {

// The card mouse handlers: a left press picks up a movable card, moves drag it by the
// pointer's displacement, and the release drops it on the first pile under its centre
// that takes it, or back on the pile it came from.
void PressCard(model::GameController& controller, const TableControls& table,
               toolkit::TControl* sender, toolkit::MouseButton button);
void DragHeldCard(const TableControls& table, DragPointer& pointer, toolkit::Services& services,
                  toolkit::TShiftState shift);
void ReleaseCard(model::GameController& controller, const TableControls& table,
                 toolkit::MouseButton button);

// Drops a held card where it lies, as a release there would; does nothing when no card
// is held.
void DropHeldCard(model::GameController& controller, const TableControls& table);

} // namespace play
