/*
 * Draws the four small things a figure holds up, mostly by offsets from kRaisedHand. The heights
 * of the two flowers are fixed numbers instead, so moving the hand up or down changes the length
 * of their stems. Parts go on from back to front: the ball hides the foot of the cross, and a
 * flower hides the end of its stem.
 */
#include "FigureHeldParts.h"
#include "FigureParts.h"

#include <QPainter>

#include <cmath>

namespace cardgen {

namespace {

const QColor kLeaf(52, 140, 60);

// y grows downwards, so -90 degrees points straight up and rising angles turn clockwise.
QPointF onCircle(QPointF centre, qreal radius, qreal degrees) {
    const qreal angle = degrees * M_PI / 180;
    return centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
}

// A green stem rising from the raised hand to the flower, with one leaf.
void paintStem(QPainter& painter, const FigureStyle& style, QPointF flower) {
    QPainterPath stem;
    stem.moveTo(kRaisedHand);
    stem.quadTo(kRaisedHand.x() + 3, (kRaisedHand.y() + flower.y()) / 2, flower.x(), flower.y());
    // The wider dark stroke goes first and leaves a rim of (1.6 - 0.9) / 2 = 0.35 on either side
    // of the green.
    paintStroke(painter, stem, style.line, 1.6);
    paintStroke(painter, stem, kLeaf, 0.9);
    // Close to the middle of the stem for either flower: the rose's curve passes (67, 40.75)
    // halfway, and the base is (67.2, 40.5).
    const QPointF base(kRaisedHand.x() + 2.2, kRaisedHand.y() - 8);
    QPainterPath leaf;
    leaf.moveTo(base);
    leaf.quadTo(base + QPointF(6, -1), base + QPointF(7.5, -5.5));
    leaf.quadTo(base + QPointF(2, -4.5), base);
    leaf.closeSubpath();
    paintPart(painter, leaf, kLeaf, style);
}

} // namespace

void paintOrb(QPainter& painter, const FigureStyle& style) {
    const QPointF centre(kRaisedHand.x(), kRaisedHand.y() - 6.5);
    QPainterPath cross;
    cross.addRect(QRectF(centre.x() - 0.9, centre.y() - 10.5, 1.8, 6));
    cross.addRect(QRectF(centre.x() - 2.6, centre.y() - 8.8, 5.2, 1.8));
    // Under the default odd-even rule the overlap of the two bars would be a hole; with winding
    // fill, simplified() merges them into one outline.
    cross.setFillRule(Qt::WindingFill);
    paintPart(painter, cross.simplified(), style.gold, style);
    QPainterPath ball;
    ball.addEllipse(centre, 5.2, 5.2);
    paintPart(painter, ball, style.gold, style);
    QPainterPath bands;
    bands.addRect(QRectF(centre.x() - 5.2, centre.y() - 1, 10.4, 2));
    bands.addRect(QRectF(centre.x() - 1, centre.y() - 5.2, 2, 10.4));
    painter.save();
    painter.setClipPath(ball, Qt::IntersectClip);
    paintPart(painter, bands, style.accent, style);
    painter.restore();
    paintDots(painter, centre + QPointF(-2.6, -2.6), centre + QPointF(-2.6, -2.6), 1, 1.1,
              QColor(255, 240, 190));
}

void paintRose(QPainter& painter, const FigureStyle& style) {
    const QPointF flower(kRaisedHand.x() + 2, 33);
    paintStem(painter, style, flower);
    QPainterPath petals;
    for (int i = 0; i < 5; ++i) {
        // The first petal points straight up and the rest follow 72 degrees apart. Each stops 0.1
        // short of the flower's centre, a gap the heart covers.
        petals.addEllipse(onCircle(flower, 2.8, i * 72 - 90), 2.7, 2.7);
    }
    petals.setFillRule(Qt::WindingFill);
    paintPart(painter, petals.simplified(), style.emblem, style);
    QPainterPath heart;
    heart.addEllipse(flower, 1.8, 1.8);
    paintPart(painter, heart, style.accent, style);
}

void paintFan(QPainter& painter, const FigureStyle& style) {
    // A folding fan opened upwards from the hand, its folds in two colours.
    const QPointF pivot = kRaisedHand + QPointF(-0.5, -1);
    constexpr int kFolds = 8;
    constexpr qreal kFrom = -160;
    constexpr qreal kTo = -20;
    for (int i = 0; i < kFolds; ++i) {
        // Each fold spans 140 / 8 = 17.5 degrees, the first from -160 to -142.5, and the next
        // starts at the angle where it ended.
        const qreal a = kFrom + (kTo - kFrom) * i / kFolds;
        const qreal b = kFrom + (kTo - kFrom) * (i + 1) / kFolds;
        QPainterPath fold;
        fold.moveTo(onCircle(pivot, 3, a));
        fold.lineTo(onCircle(pivot, 12, a));
        fold.lineTo(onCircle(pivot, 12, b));
        fold.lineTo(onCircle(pivot, 3, b));
        fold.closeSubpath();
        paintPart(painter, fold, i % 2 == 0 ? style.sleeve : style.gold, style);
    }
    QPainterPath rim;
    // Qt's arcs count angles counterclockwise, the opposite of onCircle, hence the changed signs:
    // the rim starts at 160 degrees and sweeps -140 to end at 20.
    rim.arcMoveTo(QRectF(pivot - QPointF(10.5, 10.5), QSizeF(21, 21)), -kFrom);
    rim.arcTo(QRectF(pivot - QPointF(10.5, 10.5), QSizeF(21, 21)), -kFrom, kFrom - kTo);
    paintStroke(painter, rim, style.accent, 1.4);
}

void paintTulip(QPainter& painter, const FigureStyle& style) {
    const QPointF flower(kRaisedHand.x() + 2.5, 32);
    paintStem(painter, style, flower);
    QPainterPath cup;
    cup.moveTo(flower + QPointF(-4, -5));
    cup.lineTo(flower + QPointF(-1.8, -2.5));
    cup.lineTo(flower + QPointF(0, -6));
    cup.lineTo(flower + QPointF(1.8, -2.5));
    cup.lineTo(flower + QPointF(4, -5));
    cup.cubicTo(flower + QPointF(4.6, 0), flower + QPointF(3, 2.5), flower + QPointF(0, 2.5));
    cup.cubicTo(flower + QPointF(-3, 2.5), flower + QPointF(-4.6, 0), flower + QPointF(-4, -5));
    cup.closeSubpath();
    paintPart(painter, cup, QColor(250, 212, 64), style);
    QPainterPath fold;
    fold.moveTo(flower + QPointF(0, -2));
    fold.lineTo(flower + QPointF(0, 2));
    paintStroke(painter, fold, style.shade, 0.6);
}

} // namespace cardgen
