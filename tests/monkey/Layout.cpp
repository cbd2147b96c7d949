/*
 * Copies the cards of the table's piles into plain vectors and writes one of them as text, so that
 * positions can be compared and shown.
 */
#include "Layout.h"

#include "model/Table.h"

#include <QStringList>

Layout Snapshot(const model::Table& table) {
    Layout layout;
    for (int p = 1; p <= model::PileCount; ++p) {
        const model::Pile& pile = table.Piles[p];
        for (int k = 0; k < pile.Count; ++k)
            layout[static_cast<std::size_t>(p)].push_back(pile.Slot[static_cast<std::size_t>(k)]);
    }
    return layout;
}

QString Describe(const std::vector<int>& cards) {
    // An empty pile comes out as "[]", cards 3 and 17 as "[3 17]".
    QStringList names;
    for (int card : cards)
        names << QString::number(card);
    return QLatin1Char('[') + names.join(QLatin1Char(' ')) + QLatin1Char(']');
}
