#pragma once

#include <QPainterPath>
#include <QRectF>

namespace cardgen {

// Where the figures stand on a jack, queen or king, in card units. The panel keeps clear of
// the strip at the left edge that shows when cards overlap.
constexpr QRectF kFigurePanel(20.5, 12.5, 59, 111); // along the centre of its frame line
constexpr qreal kFigureAxis = 50;                   // the figure's vertical line of symmetry
constexpr QPointF kFigureCentre(50, 68);            // the point the lower half turns about

// The two halves meet on a slanting seam through the centre, hidden under a sash.
constexpr qreal kSeamRise = 6; // how far the seam climbs from the centre to either frame
constexpr qreal kSashWidth = 3.6;

constexpr QPointF kHeadCentre(48, 31);
constexpr qreal kFaceScale = 1.15;
constexpr qreal kBodyBottom = 82; // bodies run on below the seam, which cuts them off

// The upper half of the panel, above the seam.
QPainterPath upperHalfArea();

// The oval of a face centred on the given point.
QPainterPath faceOutline(QPointF centre);

} // namespace cardgen
