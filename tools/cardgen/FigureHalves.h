#pragma once

#include "CourtDesign.h"
#include "FigureStyle.h"

class QPainter;

namespace cardgen {

// The upper half of each figure, from the top of the panel down past the seam, looking to
// the left with the held thing on the right.
void paintKingHalf(QPainter& painter, const FigureStyle& style, Held held);
void paintQueenHalf(QPainter& painter, const FigureStyle& style, Held held);
void paintJackHalf(QPainter& painter, const FigureStyle& style, Held held);

} // namespace cardgen
