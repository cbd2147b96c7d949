#pragma once

#include <QString>

// Suit numbers 1..4 and their letters in picture names: clubs, diamonds, hearts, spades.
inline constexpr char SuitLetters[5] = {'\0', 't', 'c', 'k', 'p'};

// Rank names, 1 = ace .. 13 = king, as the status label shows them.
extern const char* const RankNames[14];

// Name of the card's picture among the program's resources, e.g. "t01" or "p13".
QString PictureName(int suit, int rank);
