#pragma once

class TableControls;

namespace toolkit {
class Services;
}

namespace dealing {

// Shows the shuffle the model has made: the cards line up in the bottom row in their new
// order, Deck[1] first, one card every 20 milliseconds.
void ShowShuffle(const TableControls& table, toolkit::Services& services);

} // namespace dealing
