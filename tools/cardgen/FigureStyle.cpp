/*
 * Puts together the palette of one suit's figures. Colours that differ by suit come from the table
 * in clothsOf and the suit colour, while metal, skin, fur, lips and outlines are the same for
 * every suit.
 */
#include "FigureStyle.h"

#include "CardColours.h"

namespace cardgen {

namespace {

// The table rows fill these fields by position, so reordering them would swap colours without an
// error. Values are 0xAARRGGBB.
struct Cloths {
    QRgb robe;
    QRgb sleeve;
    QRgb accent;
    QRgb hair;
    QRgb beard;
};

// Dark-suit figures wear colours as bold as the red ones, but no red: the dark cards carry
// no red ink at all.
Cloths clothsOf(Suit suit) {
    switch (suit) {
    case Suit::Hearts:
        return {0xffc81e28, 0xff2a48b0, 0xfff0c83c, 0xffa0582a, 0xfff4f0e4};
    case Suit::Diamonds:
        return {0xff7a3a9c, 0xffe8801e, 0xff2a8c5a, 0xffe0b45a, 0xffc08a3c};
    case Suit::Clubs:
        return {0xff1e8048, 0xff2c2c38, 0xff6eb4eb, 0xff3c2c24, 0xff9a9aa4};
    case Suit::Spades:
        return {0xff244eb2, 0xff96a6c8, 0xff2c2c38, 0xff6a4424, 0xfff4f0e4};
    }
    // Reached only for a value outside the four suits; the zeros then become black cloths.
    return {};
}

} // namespace

FigureStyle figureStyle(Suit suit) {
    const Cloths cloths = clothsOf(suit);
    FigureStyle style{};
    style.suit = suit;
    style.emblem = QColor(colours::suitColour(suit));
    style.robe = QColor(cloths.robe);
    style.sleeve = QColor(cloths.sleeve);
    style.accent = QColor(cloths.accent);
    style.gold = QColor(colours::gold);
    style.shade = QColor(colours::darkGold);
    style.ermine = QColor(colours::face);
    style.skin = QColor(colours::skin);
    style.hair = QColor(cloths.hair);
    style.beard = QColor(cloths.beard);
    style.lips = QColor(214, 122, 112);
    style.line = QColor(colours::dark);
    return style;
}

} // namespace cardgen
