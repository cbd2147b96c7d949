/*
 * Builds, queries and empties the state of a game; a new table has its pack in number order.
 */
#include "Table.h"

namespace model {

Table::Table() {
    for (int i = 1; i <= CardCount; ++i)
        Deck[i] = static_cast<std::uint8_t>(i);
}

bool Table::Dragging() const {
    return DragCard != 0;
}

// An empty pile gives 0, which is no card's rank.
int Table::TopRank(int pile) const {
    const int top = Piles[pile].TopCard();
    return top ? RankOf(top) : 0;
}

int Table::DeckIndexOf(int card) const {
    for (int i = 1; i <= CardCount; ++i)
        if (Deck[i] == card)
            return i;
    return 0;
}

// Deck and phase keep their values, so a caller that needs another phase sets it itself.
void Table::Clear() {
    for (Pile& pile : Piles)
        pile.Clear();
    for (CardState& card : Cards)
        card = CardState{};
    DragCard = 0;
    SourcePile = 0;
    CompletedSets = 0;
    history.MoveCount = 0;
    DealIndex = 0;
    DealNumber = 0;
    Redoable.clear();
}

} // namespace model
