#pragma once

#include <QPoint>

class TableControls;

namespace toolkit {
class TControl;
}

namespace play {

// The table scrolled by `shift` (client coordinates) while `held` holds the mouse: a card
// the player is dragging moves with it, so that it stays under the pointer and drops where
// the player points. A card merely pressed stays where it lies.
void KeepHeldCardUnderPointer(const TableControls& table, const toolkit::TControl* held,
                              QPoint shift);

} // namespace play
