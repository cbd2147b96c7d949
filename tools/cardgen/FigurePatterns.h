#pragma once

#include "FigureStyle.h"

#include <QPainterPath>

class QPainter;

namespace cardgen {

// Bold cloth patterns, in blocks large enough to stay clear at the cards' natural size.
// Each covers the given shape and leaves its outline alone.

// A grid of lozenges one cell apart.
void paintLozenges(QPainter& painter, const QPainterPath& shape, const QColor& colour, qreal cell);

// Upright stripes of the given width, one period apart.
void paintStripes(QPainter& painter, const QPainterPath& shape, const QColor& colour, qreal width,
                  qreal period);

// Round studs on a grid, every other row shifted by half a step.
void paintStuds(QPainter& painter, const QPainterPath& shape, const QColor& colour, qreal step,
                qreal radius);

// White fur with black tails, for collars and cuffs of kings and queens.
void paintErmine(QPainter& painter, const QPainterPath& shape, const FigureStyle& style);

} // namespace cardgen
