#pragma once

#include "CardId.h"

#include <QColor>

namespace cardgen {

// The colours the jack, queen and king of one suit are painted in. Every suit has its own
// cloths, so the two red suits differ from each other, and so do the two dark ones.
struct FigureStyle {
    Suit suit;
    QColor emblem; // the suit's own colour, for its symbol and the panel's frame
    QColor robe;   // the main cloth
    QColor sleeve; // a second cloth that sets off the robe: mantle, sleeves, cap
    QColor accent; // a third colour for linings, stripes and jewels
    QColor gold;
    QColor shade; // darker gold for folds and the underside of metal
    QColor ermine;
    QColor skin;
    QColor hair;
    QColor beard;
    QColor lips;
    QColor line; // outlines
};

FigureStyle figureStyle(Suit suit);

// Width of the outlines around every part of a figure, in card units.
constexpr qreal kFigureLine = 0.7;

} // namespace cardgen
