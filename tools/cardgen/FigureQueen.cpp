/*
 * Paints the queen's half figure from back to front, each layer covering part of the one before.
 * The hair goes down first and the gown over it, then come the strands, the face, the crown and
 * last the held object. Head parts are placed relative to kHeadX and the gown relative to
 * kFigureAxis, with fixed heights, so moving one group sideways does not move the other. Changing
 * the order of calls in paintQueenHalf changes what hides what.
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

// The right side runs downwards and the left side back up with the same offsets negated, so a
// change to one side needs the same change on the other.
QPainterPath hairPath() {
    // Long hair falling past the shoulders on both sides of the face.
    QPainterPath hair;
    hair.moveTo(kHeadX, 20.5);
    hair.cubicTo(kHeadX + 10, 20.5, kHeadX + 11, 28, kHeadX + 10.5, 35);
    hair.cubicTo(kHeadX + 10.2, 41, kHeadX + 12, 45, kHeadX + 14, 48);
    hair.lineTo(kHeadX - 14, 48);
    hair.cubicTo(kHeadX - 12, 45, kHeadX - 10.2, 41, kHeadX - 10.5, 35);
    hair.cubicTo(kHeadX - 11, 28, kHeadX - 10, 20.5, kHeadX, 20.5);
    hair.closeSubpath();
    return hair;
}

void paintCrown(QPainter& painter, const FigureStyle& style) {
    // A low crown of three arches, a jewel in the middle one.
    QPainterPath crown;
    crown.moveTo(kHeadX - 8, 24.5);
    crown.lineTo(kHeadX - 8.5, 18.5);
    crown.quadTo(kHeadX - 6, 19, kHeadX - 4, 17);
    crown.quadTo(kHeadX - 2, 14, kHeadX, 14);
    crown.quadTo(kHeadX + 2, 14, kHeadX + 4, 17);
    crown.quadTo(kHeadX + 6, 19, kHeadX + 8.5, 18.5);
    crown.lineTo(kHeadX + 8, 24.5);
    // The lower rim is bowed: its ends lie at 24.5 and its middle rises to 23.75.
    crown.quadTo(kHeadX, 23, kHeadX - 8, 24.5);
    crown.closeSubpath();
    paintPart(painter, crown, style.gold, style);
    QPainterPath jewel;
    jewel.addEllipse(QPointF(kHeadX, 19.5), 1.7, 2.1);
    paintPart(painter, jewel, style.accent, style);
    paintDots(painter, QPointF(kHeadX - 5.5, 22.6), QPointF(kHeadX + 5.5, 22.6), 4, 0.7,
              style.ermine);
}

void paintGown(QPainter& painter, const FigureStyle& style) {
    const QPainterPath body = bodyPath(43, 4.5, 27.5);
    paintPart(painter, body, style.robe, style);
    // The studs cover the whole body, and the stomacher and neckline painted afterwards hide those
    // beneath them.
    paintStuds(painter, body, style.gold, 6, 1.4);
    // A stomacher of the second cloth, banded in gold, over a square-cut neckline.
    QPainterPath stomacher;
    stomacher.moveTo(kFigureAxis - 9, 46);
    stomacher.lineTo(kFigureAxis + 9, 46);
    stomacher.lineTo(kFigureAxis + 4, kBodyBottom);
    stomacher.lineTo(kFigureAxis - 4, kBodyBottom);
    stomacher.closeSubpath();
    paintPart(painter, stomacher, style.sleeve, style);
    for (qreal y = 52; y < kBodyBottom; y += 6) {
        QPainterPath band;
        // The band is 20 wide and the stomacher at most 18, so the clip trims each band to the
        // sloping sides and cuts off its own side outlines.
        band.addRect(QRectF(kFigureAxis - 10, y, 20, 2.4));
        painter.save();
        painter.setClipPath(stomacher, Qt::IntersectClip);
        paintPart(painter, band, style.gold, style);
        painter.restore();
    }
    QPainterPath neckline;
    neckline.addRect(QRectF(kFigureAxis - 7, 42.5, 14, 5));
    paintPart(painter, neckline, style.skin, style);
    QPainterPath necklace;
    necklace.moveTo(kFigureAxis - 6.5, 43.3);
    // The curve passes halfway to its control point, so its lowest point is at 46.15, and the
    // jewel centred at 46.6 hangs there.
    necklace.quadTo(kFigureAxis, 49, kFigureAxis + 6.5, 43.3);
    paintStroke(painter, necklace, style.gold, 0.9);
    paintDots(painter, QPointF(kFigureAxis, 46.6), QPointF(kFigureAxis, 46.6), 1, 1.2,
              style.accent);
}

void paintHairStrands(QPainter& painter, const FigureStyle& style) {
    // The sign mirrors one strand to both sides of the face.
    for (int side : {-1, 1}) {
        QPainterPath strand;
        strand.moveTo(kHeadX + side * 8, 30);
        strand.cubicTo(kHeadX + side * 9, 37, kHeadX + side * 9, 42, kHeadX + side * 12, 47);
        paintStroke(painter, strand, style.hair.darker(140), 0.5);
    }
}

} // namespace

void paintQueenHalf(QPainter& painter, const FigureStyle& style, Held held) {
    paintPart(painter, hairPath(), style.hair, style);
    paintGown(painter, style);
    paintHairStrands(painter, style);
    paintFace(painter, style, kHeadCentre, {true, false});
    paintCrown(painter, style);
    paintHeld(painter, style, held, style.sleeve);
}

} // namespace cardgen
