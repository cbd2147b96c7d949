/*
 * Puts the held card back on a by-value copy, so the caller's table still has the card in hand.
 */
#include "HeldCard.h"

#include "Card.h"

namespace model {

Table WithHeldCardBack(Table table) {
    const int card = table.DragCard;
    const int source = table.SourcePile;
    if (card == 0 || !IsPileNumber(source) || table.Piles[source].IsFull())
        return table;
    Pile& pile = table.Piles[source];
    // Taking the card had freed the one beneath it; it is locked again.
    if (pile.Count > 0)
        table.Cards[pile.Slot[pile.Count - 1]].Movable = false;
    pile.Slot[pile.Count] = static_cast<std::uint8_t>(card);
    table.Cards[card] = {static_cast<std::uint8_t>(source), true};
    ++pile.Count;
    table.DragCard = 0;
    return table;
}

} // namespace model
