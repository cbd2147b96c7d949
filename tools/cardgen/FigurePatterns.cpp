/*
 * Fills a shape with a repeated motif by clipping the painter to the shape and drawing over its
 * whole bounding box. Grid motifs share overGrid, which hands each centre to a callback, while
 * stripes are laid out from the middle. Each clipTo saves the painter state and must be matched by
 * a restore, or the clip would stay on for later drawing.
 */
#include "FigurePatterns.h"

#include "FigureParts.h"

#include <QPainter>

namespace cardgen {

namespace {

// Calls the drawing once per point of a grid over the shape's bounds, rows shifted by half a
// step when asked.
template <typename Draw>
void overGrid(const QPainterPath& shape, qreal step, bool shiftRows, Draw draw) {
    const QRectF box = shape.boundingRect();
    int row = 0;
    // Running one step past the edge lets motifs centred outside still reach in. The step must be
    // positive or the loop never ends.
    for (qreal y = box.top() + step / 2; y < box.bottom() + step; y += step, ++row) {
        const qreal shift = shiftRows && row % 2 == 1 ? step / 2 : 0;
        for (qreal x = box.left() + shift; x < box.right() + step; x += step) {
            draw(QPointF(x, y));
        }
    }
}

void clipTo(QPainter& painter, const QPainterPath& shape) {
    painter.save();
    // Intersecting keeps a clip the caller has already set.
    painter.setClipPath(shape, Qt::IntersectClip);
}

} // namespace

void paintLozenges(QPainter& painter, const QPainterPath& shape, const QColor& colour, qreal cell) {
    clipTo(painter, shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    overGrid(shape, cell, true, [&](QPointF c) {
        const qreal r = cell * 0.36;
        const QPointF points[] = {c + QPointF(0, -r), c + QPointF(r * 0.8, 0), c + QPointF(0, r),
                                  c + QPointF(-r * 0.8, 0)};
        painter.drawPolygon(points, 4);
    });
    painter.restore();
}

void paintStripes(QPainter& painter, const QPainterPath& shape, const QColor& colour, qreal width,
                  qreal period) {
    clipTo(painter, shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const QRectF box = shape.boundingRect();
    // Each pass draws a stripe and its mirror image about the centre. For a box from 0 to 20,
    // width 2 and period 6, x is 9, 3 and -3, mirrored to 9, 15 and 21.
    for (qreal x = box.center().x() - width / 2; x > box.left() - period; x -= period) {
        painter.drawRect(QRectF(x, box.top(), width, box.height()));
        painter.drawRect(QRectF(2 * box.center().x() - x - width, box.top(), width, box.height()));
    }
    painter.restore();
}

void paintStuds(QPainter& painter, const QPainterPath& shape, const QColor& colour, qreal step,
                qreal radius) {
    clipTo(painter, shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    overGrid(shape, step, true, [&](QPointF c) { painter.drawEllipse(c, radius, radius); });
    painter.restore();
}

void paintErmine(QPainter& painter, const QPainterPath& shape, const FigureStyle& style) {
    // Painted before clipping, since the clip would cut off the outer half of the outline.
    paintPart(painter, shape, style.ermine, style);
    clipTo(painter, shape);
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.line);
    overGrid(shape, 4.5, true, [&](QPointF c) {
        QPainterPath tail;
        tail.moveTo(c + QPointF(0, -1.2));
        tail.lineTo(c + QPointF(0.8, 1.0));
        tail.lineTo(c + QPointF(-0.8, 1.0));
        tail.closeSubpath();
        painter.drawPath(tail);
    });
    painter.restore();
}

} // namespace cardgen
