#include "Shuffle.h"

#include "table/TableControls.h"
#include "toolkit/Services.h"

namespace dealing {

// The exchanges after step i touch only Deck[i + 1] and beyond, so the card shown at step i
// is the one the whole shuffle leaves there.
void ShowShuffle(const TableControls& table, toolkit::Services& services) {
    for (int i = 1; i <= CardCount; ++i) {
        TKarta& card = table.DeckCard(i);
        card.SetPosition(HomePoint(i));
        card.BringToFront();
        services.Sleep(20);
        card.Repaint();
    }
}

} // namespace dealing
