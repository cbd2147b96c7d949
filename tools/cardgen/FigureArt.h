#pragma once

#include "CardId.h"

class QPainter;

namespace cardgen {

// The framed pale green panel of a jack, queen or king with its double-headed figure,
// in card units.
void paintFigureCard(QPainter& painter, CardId card);

} // namespace cardgen
