#pragma once

#include "FigureStyle.h"

#include <QPainterPath>

class QPainter;

namespace cardgen {

// Parts shared by the jacks, queens and kings. All coordinates are card units within the
// upper half of the figure panel; the lower half is the same drawing turned round.

// Fills the shape and draws its outline.
void paintPart(QPainter& painter, const QPainterPath& shape, const QColor& fill,
               const FigureStyle& style);

// A stroke of the given width without fill, for hair strands, folds and features.
void paintStroke(QPainter& painter, const QPainterPath& line, const QColor& colour, qreal width);

// A row of dots along a band, the look of pearls or studs.
void paintDots(QPainter& painter, QPointF from, QPointF to, int count, qreal radius,
               const QColor& colour);

// A hand closed round a staff at the given point.
void paintHand(QPainter& painter, const FigureStyle& style, QPointF centre);

struct ArmPose {
    QPointF shoulder;
    QPointF elbow;
    QPointF hand;
};

// A sleeved arm bending from the shoulder through the elbow to a gold cuff at the wrist and
// the hand.
void paintArm(QPainter& painter, const FigureStyle& style, const QColor& sleeve, ArmPose pose);

// The outline of a body from the neck over the shoulders down past the seam.
QPainterPath bodyPath(qreal neckY, qreal neckHalfWidth, qreal shoulderHalfWidth);

// A band of the given width along a line, for sashes, staffs and hems.
QPainterPath bandPath(QPointF from, QPointF to, qreal width);

// The front of a robe or tunic, widening from the neck to past the seam, its two edges
// trimmed with gold bands.
QPainterPath frontPath(qreal top, qreal topHalfWidth, qreal bottomHalfWidth);
void paintFrontEdges(QPainter& painter, const QPainterPath& front, const FigureStyle& style);

} // namespace cardgen
