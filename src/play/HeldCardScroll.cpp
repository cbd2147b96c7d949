/*
 * Shifts a dragged card along with the scrolled table, provided it is the very control that holds
 * the mouse.
 */
#include "HeldCardScroll.h"

#include "table/TableControls.h"

namespace play {

void KeepHeldCardUnderPointer(const TableControls& table, const toolkit::TControl* held,
                              QPoint shift) {
    TKarta* card = table.DragCard();
    if (!table.model().InputEnabled() || !table.model().Dragging() || card != held)
        return;
    card->SetPosition(card->pos() + shift);
}

} // namespace play
