#pragma once

#include "CardId.h"

#include <QColor>

namespace cardgen {

// The colours a jack, queen or king of one suit is painted in.
struct FigureStyle {
    Suit suit;
    QColor robe;   // the suit's own colour
    QColor sleeve; // a second cloth that sets off the robe
    QColor gold;
    QColor shade; // darker gold for folds and the underside of metal
    QColor cream;
    QColor skin;
    QColor hair;
    QColor lips;
    QColor blossom; // petals of the queen's flower
    QColor line;    // outlines
};

FigureStyle figureStyle(Suit suit);

// Width of the outlines around every part of a figure, in card units.
constexpr qreal kFigureLine = 0.6;

} // namespace cardgen
