#pragma once

#include <QPoint>

class TableControls;
class TStolik;

namespace play {

// A card carried by the keyboard hovers over a pile, lifted a little above and left of the
// place it would land there. Its centre lies well inside that pile and no other, so
// dropping it where it hovers is decided by that pile alone, as a mouse drop would be.
QPoint HoverPoint(const TStolik& pile);

// Moves the held card to hover over pile `pile`; does nothing when no card is held.
void CarryHeldCardOver(const TableControls& table, int pile);

} // namespace play
