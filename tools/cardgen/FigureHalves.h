#pragma once

#include "FigureStyle.h"

class QPainter;

namespace cardgen {

// The upper half of each figure, from the top of the panel down to the middle of the card.
void paintKingHalf(QPainter& painter, const FigureStyle& style);
void paintQueenHalf(QPainter& painter, const FigureStyle& style);
void paintJackHalf(QPainter& painter, const FigureStyle& style);

} // namespace cardgen
