/*
 * Builds the jack's half figure from the back forwards: tunic, hair, face, cap, then the held
 * thing with its arm. Later layers hide edges of earlier ones, so the order of the calls matters
 * as much as the shapes. The head parts are placed from kHeadX and the clothes from kFigureAxis,
 * which lies two units to the right of it.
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

QPainterPath capPath() {
    // A broad soft cap pulled down over one ear.
    QPainterPath cap;
    cap.moveTo(kHeadX - 9, 26);
    cap.cubicTo(kHeadX - 12, 21, kHeadX - 7, 15.5, kHeadX + 1, 15.5);
    cap.cubicTo(kHeadX + 9, 15.5, kHeadX + 13, 20, kHeadX + 11, 25);
    cap.closeSubpath();
    return cap;
}

void paintCap(QPainter& painter, const FigureStyle& style) {
    QPainterPath feather;
    feather.moveTo(kHeadX + 4, 19);
    feather.cubicTo(kHeadX - 2, 15, kHeadX - 9, 14, kHeadX - 16, 16.5);
    feather.cubicTo(kHeadX - 11, 18.5, kHeadX - 5, 20.5, kHeadX + 3, 22);
    feather.closeSubpath();
    paintPart(painter, capPath(), style.robe, style);
    paintPart(painter, feather, style.ermine, style);
    QPainterPath quill;
    quill.moveTo(kHeadX + 3, 20.5);
    quill.cubicTo(kHeadX - 3, 17.5, kHeadX - 9, 16.5, kHeadX - 15, 16.7);
    paintStroke(painter, quill, style.accent, 0.8);
    QPainterPath brim;
    // The brim covers the cap's straight lower edge and reaches half a unit beyond it at either
    // end, 38.5 to 59.5 against 39 to 59. It also hides the top of the hair, which starts at y =
    // 25.
    brim.moveTo(kHeadX - 9.5, 27);
    brim.lineTo(kHeadX + 11.5, 26);
    brim.lineTo(kHeadX + 11.5, 23);
    brim.quadTo(kHeadX, 21.5, kHeadX - 9.5, 24);
    brim.closeSubpath();
    paintPart(painter, brim, style.gold, style);
    paintDots(painter, QPointF(kHeadX - 6, 25.2), QPointF(kHeadX + 8, 24.6), 4, 0.75, style.robe);
}

QPainterPath hairPath() {
    // Hair cut straight at the jaw below the cap.
    QPainterPath hair;
    hair.moveTo(kHeadX - 8, 25);
    hair.cubicTo(kHeadX - 10.5, 29, kHeadX - 10, 35, kHeadX - 9, 39.5);
    hair.lineTo(kHeadX + 9, 39.5);
    hair.cubicTo(kHeadX + 10, 35, kHeadX + 10.5, 29, kHeadX + 8, 25);
    hair.closeSubpath();
    return hair;
}

void paintTunic(QPainter& painter, const FigureStyle& style) {
    const QPainterPath body = bodyPath(41.5, 5, 28);
    paintPart(painter, body, style.sleeve, style);
    const QPainterPath front = frontPath(44, 11, 13);
    paintPart(painter, front, style.robe, style);
    paintStripes(painter, front, style.accent, 3, 7);
    paintFrontEdges(painter, front, style);
    // The row runs on to y = 74, below the seam, which crosses the axis at y = 68; the caller's
    // clip cuts it off there.
    paintDots(painter, QPointF(kFigureAxis, 50), QPointF(kFigureAxis, 74), 5, 1.1, style.gold);
    // A flat white collar over the shoulders.
    QPainterPath collar;
    collar.moveTo(kFigureAxis - 13, 45.5);
    collar.quadTo(kFigureAxis - 8, 40.5, kFigureAxis, 41);
    collar.quadTo(kFigureAxis + 8, 40.5, kFigureAxis + 13, 45.5);
    collar.lineTo(kFigureAxis + 4, 49);
    collar.lineTo(kFigureAxis, 46);
    collar.lineTo(kFigureAxis - 4, 49);
    collar.closeSubpath();
    paintPart(painter, collar, style.ermine, style);
}

} // namespace

void paintJackHalf(QPainter& painter, const FigureStyle& style, Held held) {
    paintTunic(painter, style);
    paintPart(painter, hairPath(), style.hair, style);
    // The face sits one unit lower than kHeadCentre, which puts its top at about y = 23.5, behind
    // the brim that is painted next.
    paintFace(painter, style, kHeadCentre + QPointF(0, 1), {false, false});
    paintCap(painter, style);
    paintHeld(painter, style, held, style.robe);
}

} // namespace cardgen
