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

namespace {

void paintEye(QPainter& painter, const FigureStyle& style, QPointF centre, qreal side) {
    QPainterPath white;
    white.moveTo(centre + QPointF(-1.3, 0.1));
    white.quadTo(centre + QPointF(0, -1.0), centre + QPointF(1.3, 0.1));
    white.quadTo(centre + QPointF(0, 0.8), centre + QPointF(-1.3, 0.1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(white);
    painter.setBrush(style.line);
    painter.drawEllipse(centre + QPointF(0.15 * side, 0), 0.6, 0.6);
    QPainterPath lid;
    lid.moveTo(centre + QPointF(-1.4, 0.1));
    lid.quadTo(centre + QPointF(0, -1.1), centre + QPointF(1.4, 0.1));
    paintStroke(painter, lid, style.line, 0.45);
    QPainterPath brow;
    brow.moveTo(centre + QPointF(-1.5 * side, -1.5));
    brow.quadTo(centre + QPointF(0, -2.6), centre + QPointF(1.4 * side, -1.9));
    paintStroke(painter, brow, style.hair.darker(130), 0.55);
}

void paintNoseAndMouth(QPainter& painter, const FigureStyle& style, QPointF c,
                       FaceFeatures features) {
    QPainterPath nose;
    nose.moveTo(c + QPointF(0.4, -1.6));
    nose.quadTo(c + QPointF(-0.9, 1.6), c + QPointF(-0.5, 2.1));
    nose.quadTo(c + QPointF(0.3, 2.5), c + QPointF(0.9, 2.0));
    paintStroke(painter, nose, style.skin.darker(150), 0.45);
    if (features.moustache) {
        QPainterPath moustache;
        moustache.moveTo(c + QPointF(-3.2, 4.4));
        moustache.quadTo(c + QPointF(-1.2, 2.4), c + QPointF(0, 3.3));
        moustache.quadTo(c + QPointF(1.2, 2.4), c + QPointF(3.2, 4.4));
        moustache.quadTo(c + QPointF(1.2, 3.8), c + QPointF(0, 4.2));
        moustache.quadTo(c + QPointF(-1.2, 3.8), c + QPointF(-3.2, 4.4));
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.hair);
        painter.drawPath(moustache);
    }
    QPainterPath mouth;
    mouth.moveTo(c + QPointF(-1.5, 4.6));
    mouth.quadTo(c + QPointF(0, 5.4), c + QPointF(1.5, 4.6));
    paintStroke(painter, mouth, features.rosyLips ? style.lips : style.skin.darker(160),
                features.rosyLips ? 0.8 : 0.5);
}

} // namespace

void paintFace(QPainter& painter, const FigureStyle& style, QPointF centre, FaceFeatures features) {
    paintPart(painter, faceOutline(centre), style.skin, style);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 196, 184, 150));
    painter.drawEllipse(centre + QPointF(-3.6, 2.4), 1.3, 0.9);
    painter.drawEllipse(centre + QPointF(3.6, 2.4), 1.3, 0.9);
    paintEye(painter, style, centre + QPointF(-2.5, -0.8), -1);
    paintEye(painter, style, centre + QPointF(2.5, -0.8), 1);
    paintNoseAndMouth(painter, style, centre, features);
}

void paintHand(QPainter& painter, const FigureStyle& style, QPointF centre) {
    QPainterPath hand;
    hand.addRoundedRect(QRectF(centre - QPointF(2.4, 1.9), QSizeF(4.8, 3.8)), 1.8, 1.8);
    paintPart(painter, hand, style.skin, style);
    for (qreal dx : {-0.8, 0.8}) {
        QPainterPath knuckle;
        knuckle.moveTo(centre + QPointF(dx, -1.0));
        knuckle.lineTo(centre + QPointF(dx, 0.9));
        paintStroke(painter, knuckle, style.skin.darker(140), 0.35);
    }
}

void paintArm(QPainter& painter, const FigureStyle& style, QPointF shoulder, QPointF elbow,
              QPointF wrist) {
    QPainterPath bone;
    bone.moveTo(shoulder);
    bone.quadTo(elbow, wrist);
    QPainterPathStroker sleeve;
    sleeve.setWidth(5);
    sleeve.setCapStyle(Qt::RoundCap);
    sleeve.setJoinStyle(Qt::RoundJoin);
    paintPart(painter, sleeve.createStroke(bone).simplified(), style.sleeve, style);
    QPainterPath fold;
    fold.moveTo(shoulder + (elbow - shoulder) * 0.5 + QPointF(-0.8, 0.6));
    fold.quadTo(elbow, elbow + (wrist - elbow) * 0.5 + QPointF(0.8, -0.6));
    paintStroke(painter, fold, style.sleeve.lighter(150), 0.5);
    painter.setPen(QPen(style.line, kFigureLine));
    painter.setBrush(style.gold);
    painter.drawEllipse(wrist, 2.7, 1.6);
    paintHand(painter, style, wrist + QPointF(0, 2));
}

void paintLattice(QPainter& painter, const QPainterPath& shape, const FigureStyle& style,
                  qreal spacing) {
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    const QRectF box = shape.boundingRect();
    painter.setPen(QPen(style.gold, 0.5));
    painter.setBrush(Qt::NoBrush);
    QPainterPath lines;
    const qreal span = box.width() + box.height();
    for (qreal d = -span; d <= span; d += spacing) {
        lines.moveTo(box.left() + d, box.top());
        lines.lineTo(box.left() + d + box.height(), box.bottom());
        lines.moveTo(box.left() + d, box.bottom());
        lines.lineTo(box.left() + d + box.height(), box.top());
    }
    painter.drawPath(lines);
    painter.restore();
}

void paintDots(QPainter& painter, QPointF from, QPointF to, int count, qreal radius,
               const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (int i = 0; i < count; ++i) {
        const qreal t = count == 1 ? 0.5 : qreal(i) / (count - 1);
        painter.drawEllipse(from + (to - from) * t, radius, radius);
    }
}

QPainterPath shouldersPath(qreal neckY, qreal shoulderHalfWidth, qreal bottomHalfWidth) {
    const qreal x = kFigureAxis;
    QPainterPath body;
    body.moveTo(x - bottomHalfWidth, kFigureMiddle + 1);
    body.lineTo(x - bottomHalfWidth, neckY + 11);
    body.cubicTo(x - bottomHalfWidth, neckY + 5, x - shoulderHalfWidth, neckY + 1.5, x - 6, neckY);
    body.lineTo(x + 6, neckY);
    body.cubicTo(x + shoulderHalfWidth, neckY + 1.5, x + bottomHalfWidth, neckY + 5,
                 x + bottomHalfWidth, neckY + 11);
    body.lineTo(x + bottomHalfWidth, kFigureMiddle + 1);
    body.closeSubpath();
    return body;
}

} // namespace cardgen
