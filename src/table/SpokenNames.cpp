/*
 * Builds the spoken names from the bottom up: a card or a set, then the top of a pile, then a
 * whole pile or the whole table. SpokenPileTop decides between a set, an empty pile and a card,
 * and both larger texts rely on it. Everything is read from the model and nothing is kept between
 * calls.
 */
#include "SpokenNames.h"

#include "Names.h"

#include <QStringList>

namespace {

// Suit numbers 1..4: clubs, diamonds, hearts, spades.
const char* const SuitNames[model::SuitCount + 1] = {"", "trefl", "karo", "kier", "pik"};

// The genitive plural of each rank, as in "komplet dam".
const char* const RankGenitivePlural[model::RankCount + 1] = {
    "",         "asów",   "dwójek",     "trójek",     "czwórek", "piątek", "szóstek",
    "siódemek", "ósemek", "dziewiątek", "dziesiątek", "waletów", "dam",    "króli",
};

// The cards lying on the pile, bottom to top (a pile being dealt may read full before its
// cards have all landed).
QStringList CardsOn(const model::Pile& pile) {
    QStringList names;
    // Count may run ahead of the cards, so slots still holding 0 are skipped.
    for (int k = 0; k < pile.Count && k < model::PileCapacity; ++k)
        if (pile.Slot[k] != 0)
            names << SpokenCardName(pile.Slot[k]);
    return names;
}

// The bottom card speaks for the whole pile, since a completed set has one rank. With no card
// there the result is 0, which SpokenSetName turns into a bare "komplet".
int RankOnPile(const model::Pile& pile) {
    return pile.Slot[0] != 0 ? model::Table::RankOf(pile.Slot[0]) : 0;
}

} // namespace

QString SpokenCardName(int card) {
    if (card < 1 || card > model::CardCount)
        return QStringLiteral("?");
    const model::Card c = model::Card::FromNumber(card);
    // The names hold Polish letters, so they are decoded as UTF-8 before being lowered: "Dwójka"
    // becomes "dwójka".
    return QString::fromUtf8(RankNames[c.rank]).toLower() + QLatin1Char(' ') +
           QString::fromUtf8(SuitNames[c.suit]);
}

QString SpokenSetName(int rank) {
    if (rank < 1 || rank > model::RankCount)
        return QStringLiteral("komplet");
    return QStringLiteral("komplet ") + QString::fromUtf8(RankGenitivePlural[rank]);
}

QString SpokenPileTop(const model::Table& table, int pile) {
    const model::Pile& p = table.Piles[pile];
    if (p.Completed)
        return SpokenSetName(RankOnPile(p));
    const QStringList cards = CardsOn(p);
    return cards.isEmpty() ? QStringLiteral("pusty") : cards.back();
}

QString SpokenPileName(const model::Table& table, int pile) {
    const QString place = QStringLiteral("Stos %1: ").arg(pile);
    const model::Pile& p = table.Piles[pile];
    const QStringList cards = CardsOn(p);
    // A completed, empty or single-card pile says no more than its top does, so "na wierzchu" is
    // kept for two cards or more, where the last one listed is the top.
    if (p.Completed || cards.size() <= 1)
        return place + SpokenPileTop(table, pile);
    return place + cards.join(QStringLiteral(", ")) + QStringLiteral(" na wierzchu");
}

QString SpokenTable(const model::Table& table) {
    QStringList piles;
    for (int p = 1; p <= model::PileCount; ++p)
        piles << QStringLiteral("%1: %2").arg(p).arg(SpokenPileTop(table, p));
    QString text = QStringLiteral("Stół. ") + piles.join(QStringLiteral("; "));
    // A held card is added at the end, as in "W ręce dama kier".
    if (table.Dragging())
        text += QStringLiteral(". W ręce ") + SpokenCardName(table.DragCard);
    return text;
}
