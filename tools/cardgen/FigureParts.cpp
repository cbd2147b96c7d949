/*
 * Builds the outlines that figures are put together from and paints them in layers. Functions that
 * return a path only describe a shape, while those that take a painter draw at once, so a later
 * call covers an earlier one. Most outlined shapes go through paintPart, which gives them the same
 * line width and rounded joins. The painting functions leave their last pen and brush set on the
 * painter, so code that draws directly afterwards has to set its own.
 */
#include "FigureParts.h"

#include "FigureGeometry.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>

namespace cardgen {

void paintPart(QPainter& painter, const QPainterPath& shape, const QColor& fill,
               const FigureStyle& style) {
    painter.setPen(QPen(style.line, kFigureLine, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(shape);
}

void paintStroke(QPainter& painter, const QPainterPath& line, const QColor& colour, qreal width) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
}

void paintDots(QPainter& painter, QPointF from, QPointF to, int count, qreal radius,
               const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        // A single dot sits halfway, which also avoids dividing zero by zero. Four dots fall at 0,
        // 1/3, 2/3 and 1 of the way, so both ends carry one.
        const qreal t = count == 1 ? 0.5 : qreal(i) / (count - 1);
        painter.drawEllipse(from + (to - from) * t, radius, radius);
    }
}

void paintHand(QPainter& painter, const FigureStyle& style, QPointF centre) {
    QPainterPath hand;
    hand.addRoundedRect(QRectF(centre - QPointF(2.6, 2.1), QSizeF(5.2, 4.2)), 1.9, 1.9);
    paintPart(painter, hand, style.skin, style);
    QPainterPath knuckles;
    knuckles.moveTo(centre + QPointF(-0.9, -1.1));
    knuckles.lineTo(centre + QPointF(-0.9, 1.0));
    knuckles.moveTo(centre + QPointF(0.9, -1.1));
    knuckles.lineTo(centre + QPointF(0.9, 1.0));
    paintStroke(painter, knuckles, style.skin.darker(145), 0.4);
}

void paintArm(QPainter& painter, const FigureStyle& style, const QColor& sleeve, ArmPose pose) {
    const auto [shoulder, elbow, hand] = pose;
    const QPointF along = hand - elbow;
    const qreal length = std::hypot(along.x(), along.y());
    // If hand and elbow coincide there is no direction to normalise, so the forearm is taken to
    // point straight down.
    const QPointF unit = length > 0 ? along / length : QPointF(0, 1);
    const QPointF wrist = hand - unit * 3;
    QPainterPath bone;
    bone.moveTo(shoulder);
    // The elbow is only the control point, so the sleeve bends towards it without reaching it.
    bone.quadTo(elbow, wrist);
    QPainterPathStroker stroker;
    stroker.setWidth(6);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Merging the overlaps in the stroked outline keeps inner lines from being drawn across the
    // sleeve.
    paintPart(painter, stroker.createStroke(bone).simplified(), sleeve, style);
    painter.setPen(QPen(style.line, kFigureLine));
    painter.setBrush(style.gold);
    painter.save();
    painter.translate(wrist);
    // Turns the x axis along the forearm, so the cuff is 2.4 long and 6.4 across, slightly wider
    // than the 6 unit sleeve.
    painter.rotate(std::atan2(unit.y(), unit.x()) * 180 / M_PI);
    painter.drawRoundedRect(QRectF(-1.2, -3.2, 2.4, 6.4), 0.8, 0.8);
    painter.restore();
    paintHand(painter, style, hand);
}

QPainterPath bodyPath(qreal neckY, qreal neckHalfWidth, qreal shoulderHalfWidth) {
    const qreal x = kFigureAxis;
    const qreal shoulderY = neckY + 7;
    QPainterPath body;
    body.moveTo(x - shoulderHalfWidth, kBodyBottom);
    body.lineTo(x - shoulderHalfWidth, shoulderY + 3);
    body.cubicTo(x - shoulderHalfWidth, shoulderY - 3, x - neckHalfWidth - 6, neckY,
                 x - neckHalfWidth, neckY);
    body.lineTo(x + neckHalfWidth, neckY);
    body.cubicTo(x + neckHalfWidth + 6, neckY, x + shoulderHalfWidth, shoulderY - 3,
                 x + shoulderHalfWidth, shoulderY + 3);
    body.lineTo(x + shoulderHalfWidth, kBodyBottom);
    body.closeSubpath();
    return body;
}

QPainterPath bandPath(QPointF from, QPointF to, qreal width) {
    QPainterPath line;
    line.moveTo(from);
    line.lineTo(to);
    QPainterPathStroker band;
    band.setWidth(width);
    // Flat caps end the band exactly at both points.
    band.setCapStyle(Qt::FlatCap);
    return band.createStroke(line);
}

QPainterPath frontPath(qreal top, qreal topHalfWidth, qreal bottomHalfWidth) {
    QPainterPath front;
    front.moveTo(kFigureAxis - topHalfWidth, top);
    front.lineTo(kFigureAxis + topHalfWidth, top);
    front.lineTo(kFigureAxis + bottomHalfWidth, kBodyBottom);
    front.lineTo(kFigureAxis - bottomHalfWidth, kBodyBottom);
    front.closeSubpath();
    return front;
}

// Reads the corners back by element index, so it relies on the point order of frontPath.
void paintFrontEdges(QPainter& painter, const QPainterPath& front, const FigureStyle& style) {
    // The path runs top left, top right, bottom right, bottom left.
    const QPointF corners[] = {front.elementAt(0), front.elementAt(1), front.elementAt(2),
                               front.elementAt(3)};
    paintPart(painter, bandPath(corners[1], corners[2], 2.6), style.gold, style);
    paintPart(painter, bandPath(corners[0], corners[3], 2.6), style.gold, style);
}

} // namespace cardgen
