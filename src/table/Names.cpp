/*
 * Names ranks and pictures; the rank always takes two digits, so suit 2 with rank 7 gives "c07".
 */
#include "Names.h"

const char* const RankNames[14] = {
    "",         "As",     "Dwójka",     "Trójka",     "Czwórka", "Piątka", "Szóstka",
    "Siódemka", "Ósemka", "Dziewiątka", "Dziesiątka", "Walet",   "Dama",   "Król",
};

QString PictureName(int suit, int rank) {
    const char name[] = {SuitLetters[suit], char('0' + rank / 10), char('0' + rank % 10)};
    return QString::fromLatin1(name, sizeof name);
}
