#include "FigureStyle.h"

#include "CardColours.h"

namespace cardgen {

FigureStyle figureStyle(Suit suit) {
    FigureStyle style{};
    style.suit = suit;
    style.robe = QColor(colours::suitColour(suit));
    style.gold = QColor(colours::gold);
    style.shade = QColor(colours::darkGold);
    style.cream = QColor(colours::cream);
    style.skin = QColor(colours::skin);
    style.lips = QColor(214, 122, 112);
    style.line = QColor(colours::dark);
    if (isRed(suit)) {
        style.sleeve = QColor(40, 52, 110);
        style.hair = QColor(150, 92, 30);
        style.blossom = QColor(colours::red);
    } else {
        style.sleeve = QColor(84, 96, 124);
        style.hair = QColor(92, 64, 36);
        style.blossom = QColor(colours::cream);
    }
    return style;
}

} // namespace cardgen
