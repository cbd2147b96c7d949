#pragma once

#include <QPainterPath>
#include <QRectF>

namespace cardgen {

// Where the figures stand on a jack, queen or king, in card units.
constexpr QRectF kFigurePanel(20.5, 12.5, 59, 111); // along the centre of its frame line
constexpr qreal kFigureAxis = 50;                   // the figure's vertical line of symmetry
constexpr qreal kFigureMiddle = 68;                 // where the two halves meet
constexpr QPointF kHeadCentre(50, 31);

// The oval of a face centred on the given point.
QPainterPath faceOutline(QPointF centre);

} // namespace cardgen
