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

struct FaceFeatures {
    bool rosyLips; // the queen's painted mouth
    bool moustache;
};

// An oval face with eyes, brows, nose and mouth.
void paintFace(QPainter& painter, const FigureStyle& style, QPointF centre, FaceFeatures features);

// A small hand, seen from the back, closed round a staff at the given point.
void paintHand(QPainter& painter, const FigureStyle& style, QPointF centre);

// A sleeved arm bending from the shoulder through the elbow to a gold cuff and a closed hand
// just below the wrist.
void paintArm(QPainter& painter, const FigureStyle& style, QPointF shoulder, QPointF elbow,
              QPointF wrist);

// Covers the shape with a lattice of small gold lozenges, the shape's outline left alone.
void paintLattice(QPainter& painter, const QPainterPath& shape, const FigureStyle& style,
                  qreal spacing);

// A row of dots along a band, the look of pearls or studs.
void paintDots(QPainter& painter, QPointF from, QPointF to, int count, qreal radius,
               const QColor& colour);

// The shape of a body from the shoulders down to the middle of the card.
QPainterPath shouldersPath(qreal neckY, qreal shoulderHalfWidth, qreal bottomHalfWidth);

} // namespace cardgen
