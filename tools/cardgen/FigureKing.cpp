/*
 * Builds the king's half figure from the back forwards: robe, hair, face, beard, crown, then the
 * held thing with its arm. The beard lies over the chin and the collar, and the crown hides the
 * top of the hair and the brow, so the order of the calls has to stay. The shapes are in panel
 * units, and the caller's clip cuts off what runs below the seam.
 */
#include "FigureFace.h"
#include "FigureGeometry.h"
#include "FigureHalves.h"
#include "FigureHeld.h"
#include "FigureParts.h"
#include "FigurePatterns.h"

#include <QPainter>

namespace cardgen {

namespace {

constexpr qreal kHeadX = kHeadCentre.x();

QPainterPath crownPath() {
    // Five points rising from a band, the middle one tallest, each tipped with a ball.
    const qreal base = 25.5;
    // Height of the notches between the points, and also the top of the coloured band that
    // paintCrown lays over the foot of the crown.
    const qreal band = 22;
    QPainterPath crown;
    crown.moveTo(kHeadX - 9.5, base);
    crown.lineTo(kHeadX - 10.5, band - 4.5);
    crown.lineTo(kHeadX - 6.5, band);
    crown.lineTo(kHeadX - 5, band - 6.5);
    crown.lineTo(kHeadX - 2.5, band);
    crown.lineTo(kHeadX, band - 7.5);
    crown.lineTo(kHeadX + 2.5, band);
    crown.lineTo(kHeadX + 5, band - 6.5);
    crown.lineTo(kHeadX + 6.5, band);
    crown.lineTo(kHeadX + 10.5, band - 4.5);
    crown.lineTo(kHeadX + 9.5, base);
    crown.closeSubpath();
    return crown;
}

void paintCrown(QPainter& painter, const FigureStyle& style) {
    paintPart(painter, crownPath(), style.gold, style);
    QPainterPath band;
    band.addRect(QRectF(kHeadX - 9.8, 22, 19.6, 3.5));
    paintPart(painter, band, style.robe, style);
    paintDots(painter, QPointF(kHeadX - 6.5, 23.75), QPointF(kHeadX + 6.5, 23.75), 3, 1.0,
              style.gold);
    // These repeat the five peaks of crownPath by hand, for example band - 7.5 = 14.5 for the
    // middle one, so a change there has to be made here too.
    for (QPointF tip :
         {QPointF(kHeadX - 10.5, 17.5), QPointF(kHeadX - 5, 15.5), QPointF(kHeadX, 14.5),
          QPointF(kHeadX + 5, 15.5), QPointF(kHeadX + 10.5, 17.5)}) {
        QPainterPath ball;
        ball.addEllipse(tip, 1.2, 1.2);
        paintPart(painter, ball, style.gold, style);
    }
}

QPainterPath hairPath() {
    QPainterPath hair;
    hair.moveTo(kHeadX - 7, 24);
    hair.cubicTo(kHeadX - 10.5, 28, kHeadX - 10.5, 36, kHeadX - 9, 41);
    hair.lineTo(kHeadX + 9, 41);
    hair.cubicTo(kHeadX + 10.5, 36, kHeadX + 10.5, 28, kHeadX + 7, 24);
    hair.closeSubpath();
    return hair;
}

QPainterPath beardPath() {
    // Shifted to the left, the way the face looks, to sit under the turned features; paintBeard
    // uses the same offset for its strands.
    const QPointF c = kHeadCentre + QPointF(-1.2, 0);
    QPainterPath beard;
    beard.moveTo(c + QPointF(-6.4, 1));
    beard.cubicTo(c + QPointF(-6.5, 7), c + QPointF(-4, 14), c + QPointF(0, 17));
    beard.cubicTo(c + QPointF(4, 14), c + QPointF(6.5, 7), c + QPointF(6.4, 1));
    // The upper edge dips to y = 31 + 7.4 = 38.4 in the middle, which keeps the mouth, at about
    // 37, clear of the beard.
    beard.cubicTo(c + QPointF(4.5, 6.5), c + QPointF(2.5, 7.4), c + QPointF(0, 7.4));
    beard.cubicTo(c + QPointF(-2.5, 7.4), c + QPointF(-4.5, 6.5), c + QPointF(-6.4, 1));
    beard.closeSubpath();
    return beard;
}

void paintBeard(QPainter& painter, const FigureStyle& style) {
    paintPart(painter, beardPath(), style.beard, style);
    const QPointF c = kHeadCentre + QPointF(-1.2, 0);
    for (qreal dx : {-3.0, 0.0, 3.0}) {
        QPainterPath strand;
        // The strands draw together towards the tip: one that starts 3 units out ends 1.2 units
        // out.
        strand.moveTo(c + QPointF(dx, 9));
        strand.quadTo(c + QPointF(dx * 0.8, 11), c + QPointF(dx * 0.4, 14.5));
        paintStroke(painter, strand, style.beard.darker(135), 0.5);
    }
}

void paintRobe(QPainter& painter, const FigureStyle& style) {
    // A mantle over the shoulders, the robe down the front, an ermine collar.
    paintPart(painter, bodyPath(42, 5, 28.5), style.sleeve, style);
    const QPainterPath front = frontPath(43, 8, 16);
    paintPart(painter, front, style.robe, style);
    paintLozenges(painter, front, style.gold, 6);
    paintFrontEdges(painter, front, style);
    QPainterPath collar;
    collar.moveTo(kFigureAxis - 25, 53);
    collar.cubicTo(kFigureAxis - 22, 45, kFigureAxis - 14, 42, kFigureAxis, 42);
    collar.cubicTo(kFigureAxis + 14, 42, kFigureAxis + 22, 45, kFigureAxis + 25, 53);
    collar.cubicTo(kFigureAxis + 18, 49.5, kFigureAxis + 10, 49, kFigureAxis, 50);
    collar.cubicTo(kFigureAxis - 10, 49, kFigureAxis - 18, 49.5, kFigureAxis - 25, 53);
    collar.closeSubpath();
    paintErmine(painter, collar, style);
}

} // namespace

void paintKingHalf(QPainter& painter, const FigureStyle& style, Held held) {
    paintRobe(painter, style);
    paintPart(painter, hairPath(), style.beard, style);
    paintFace(painter, style, kHeadCentre, {false, true});
    paintBeard(painter, style);
    paintCrown(painter, style);
    // The arm takes the robe's colour, so it stands out against the mantle, which is painted in
    // the sleeve colour.
    paintHeld(painter, style, held, style.robe);
}

} // namespace cardgen
