#include "Names.h"

const char* const RankNames[14] = {
    "",         "As",     "Dwójka",     "Trójka",     "Czwórka", "Piątka", "Szóstka",
    "Siódemka", "Ósemka", "Dziewiątka", "Dziesiątka", "Walet",   "Dama",   "Król",
};

QString PictureName(int suit, int rank) {
    return QString::asprintf("%c%2.2d", SuitLetters[suit], rank);
}
