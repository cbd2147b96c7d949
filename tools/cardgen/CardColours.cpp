/*
 * Chooses red or dark by suit and gathers that suit's seven key colours.
 */
#include "CardColours.h"

namespace cardgen::colours {

QRgb suitColour(Suit suit) {
    return isRed(suit) ? red : dark;
}

QList<QRgb> keyColours(Suit suit) {
    return {outside, border, face, cream, panel, suitColour(suit), gold};
}

} // namespace cardgen::colours
