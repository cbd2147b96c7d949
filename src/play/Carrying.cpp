/*
 * Places a held card above the next free slot of a pile.
 */
#include "Carrying.h"

#include "table/TableControls.h"

namespace play {

namespace {
const QPoint Lift(-4, -8);
}

QPoint HoverPoint(const TStolik& pile) {
    // Slots count from 0: over a pile of two, the card hovers by slot 2.
    return pile.FanPoint(pile.Count()) + Lift;
}

void CarryHeldCardOver(const TableControls& table, int pile) {
    if (!table.model().Dragging())
        return;
    TKarta& card = *table.DragCard();
    card.SetPosition(HoverPoint(*table.Piles()[pile]));
    card.BringToFront();
}

} // namespace play
