#pragma once

#include <QString>

#include <vector>

namespace cardgen {

enum class Suit { Clubs, Diamonds, Hearts, Spades };

// rank 1 is the ace, 11 the jack, 12 the queen, 13 the king.
struct CardId {
    Suit suit;
    int rank;
};

constexpr int kAce = 1;
constexpr int kJack = 11;
constexpr int kKing = 13;

bool isRed(Suit suit);
bool isFigure(int rank);

// Resource name of the picture: suit letter (T, C, K, P) and two-digit rank, e.g. "K07".
QString resourceName(CardId card);

// Clubs, diamonds, hearts, spades; ace to king within each suit.
std::vector<CardId> fullDeck();

} // namespace cardgen
