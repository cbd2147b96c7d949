/*
 * Classifies suits and ranks, names card pictures and builds the ordered deck.
 */
#include "CardId.h"

namespace cardgen {

bool isRed(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts;
}

bool isFigure(int rank) {
    return rank >= kJack;
}

static QChar suitLetter(Suit suit) {
    switch (suit) {
    case Suit::Clubs:
        return u'T';
    case Suit::Diamonds:
        return u'C';
    case Suit::Hearts:
        return u'K';
    case Suit::Spades:
        return u'P';
    }
    // Reached only by a value outside the enum, since the switch returns for all four suits.
    return u'?';
}

QString resourceName(CardId card) {
    // The rank is padded with a zero to two digits: the ace of clubs gives T01, the ten of spades
    // P10.
    return QString(suitLetter(card.suit)) + QStringLiteral("%1").arg(card.rank, 2, 10, QChar(u'0'));
}

std::vector<CardId> fullDeck() {
    std::vector<CardId> deck;
    for (Suit suit : {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades}) {
        for (int rank = kAce; rank <= kKing; ++rank) {
            deck.push_back({suit, rank});
        }
    }
    return deck;
}

} // namespace cardgen
