/*
 * Draws the objects a figure can hold, each upright on the vertical line x = kStaffX. Most start
 * with a shaft from paintShaft, which the head and fittings then partly cover, so joints are
 * hidden by the order of painting. Positive offsets from kStaffX point towards the frame and
 * negative ones towards the head. Heights are fixed numbers, so lengthening one piece means moving
 * the pieces that meet it.
 */
#include "FigureHeldParts.h"
#include "FigureParts.h"
#include "SuitPaths.h"

#include <QPainter>

namespace cardgen {

namespace {

// Top and bottom are heights rather than a length, and the width is split evenly about kStaffX.
void paintShaft(QPainter& painter, const FigureStyle& style, qreal top, qreal bottom,
                const QColor& colour, qreal width = 2.2) {
    QPainterPath shaft;
    shaft.addRect(QRectF(kStaffX - width / 2, top, width, bottom - top));
    paintPart(painter, shaft, colour, style);
}

} // namespace

void paintSceptre(QPainter& painter, const FigureStyle& style) {
    paintShaft(painter, style, 22, 66, style.gold, 2.4);
    QPainterPath knob;
    // The knob reaches 2.2 to each side of a shaft that reaches 1.2, so it stands out by one unit.
    knob.addEllipse(QPointF(kStaffX, 38), 2.2, 1.6);
    paintPart(painter, knob, style.gold, style);
    // The suit's own symbol crowns the sceptre.
    paintPart(painter, suitPath(style.suit, QPointF(kStaffX, 17.8), 9.5), style.gold, style);
    // With both ends equal and a count of one, paintDots places a single jewel at that point.
    paintDots(painter, QPointF(kStaffX, 17.5), QPointF(kStaffX, 17.5), 1, 1.3, style.accent);
}

void paintAxe(QPainter& painter, const FigureStyle& style) {
    paintShaft(painter, style, 15, 66, kWood);
    // A crescent blade towards the frame, a short spike towards the head.
    QPainterPath blade;
    blade.moveTo(kStaffX + 1, 18);
    blade.cubicTo(kStaffX + 5, 18, kStaffX + 9, 15, kStaffX + 10, 14);
    blade.cubicTo(kStaffX + 12.5, 19, kStaffX + 12.5, 27, kStaffX + 10, 32);
    blade.cubicTo(kStaffX + 9, 31, kStaffX + 5, 28, kStaffX + 1, 28);
    blade.closeSubpath();
    paintPart(painter, blade, kSteel, style);
    QPainterPath edge;
    edge.moveTo(kStaffX + 9.3, 16.5);
    edge.cubicTo(kStaffX + 11, 20, kStaffX + 11, 26, kStaffX + 9.3, 29.5);
    paintStroke(painter, edge, kSteel.darker(140), 0.6);
    QPainterPath spike;
    spike.moveTo(kStaffX - 1, 20);
    spike.lineTo(kStaffX - 5, 23);
    spike.lineTo(kStaffX - 1, 26);
    spike.closeSubpath();
    paintPart(painter, spike, kSteel, style);
    QPainterPath socket;
    // Painted last, the socket spans 17 to 29 and 1.8 to each side, which covers the inner edges
    // of both blade and spike.
    socket.addRect(QRectF(kStaffX - 1.8, 17, 3.6, 12));
    paintPart(painter, socket, style.gold, style);
}

void paintSword(QPainter& painter, const FigureStyle& style) {
    QPainterPath blade;
    blade.moveTo(kStaffX, 13.6);
    blade.lineTo(kStaffX + 1.8, 17);
    blade.lineTo(kStaffX + 1.8, 50);
    blade.lineTo(kStaffX - 1.8, 50);
    blade.lineTo(kStaffX - 1.8, 17);
    blade.closeSubpath();
    paintPart(painter, blade, kSteel, style);
    QPainterPath ridge;
    ridge.moveTo(kStaffX, 17);
    ridge.lineTo(kStaffX, 49);
    paintStroke(painter, ridge, kSteel.darker(150), 0.5);
    QPainterPath guard;
    // Blade, guard and grip meet without overlapping: the blade ends at 50, the guard fills 50 to
    // 52.6 and the grip starts there. Moving one means moving the others.
    guard.addRoundedRect(QRectF(kStaffX - 5.5, 50, 11, 2.6), 1.2, 1.2);
    paintPart(painter, guard, style.gold, style);
    paintShaft(painter, style, 52.6, 66, style.accent, 2.2);
}

void paintWand(QPainter& painter, const FigureStyle& style) {
    paintShaft(painter, style, 31, 66, style.gold, 2);
    // A five-pointed star on a short rod.
    QPainterPath star;
    const QPointF centre(kStaffX, 25);
    for (int i = 0; i < 10; ++i) {
        // Even steps give the outer points and odd steps the notches between them.
        const qreal radius = i % 2 == 0 ? 6.5 : 2.8;
        // Ten steps of 36 degrees make the full turn. Since y grows downwards, -90 degrees is
        // straight up, so the first point lies at 25 - 6.5 = 18.5.
        const qreal angle = (i * 36 - 90) * M_PI / 180;
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    paintPart(painter, star, style.gold, style);
    paintDots(painter, centre, centre, 1, 1.4, style.accent);
}

void paintTorch(QPainter& painter, const FigureStyle& style) {
    paintShaft(painter, style, 30, 66, kWood, 2.6);
    QPainterPath cup;
    cup.moveTo(kStaffX - 4.5, 26);
    cup.lineTo(kStaffX + 4.5, 26);
    cup.lineTo(kStaffX + 2, 32);
    cup.lineTo(kStaffX - 2, 32);
    cup.closeSubpath();
    paintPart(painter, cup, style.gold, style);
    QPainterPath flame;
    // The flame starts and ends on the corners of the cup's rim at height 26, so the two must be
    // changed together.
    flame.moveTo(kStaffX - 4.5, 26);
    flame.cubicTo(kStaffX - 6, 21, kStaffX - 2, 19, kStaffX - 1.5, 14);
    flame.cubicTo(kStaffX + 1, 17, kStaffX + 1.5, 15, kStaffX + 2.5, 13.8);
    flame.cubicTo(kStaffX + 6.5, 18, kStaffX + 6, 23, kStaffX + 4.5, 26);
    flame.closeSubpath();
    paintPart(painter, flame, QColor(255, 140, 24), style);
    QPainterPath core;
    core.moveTo(kStaffX - 2, 26);
    core.cubicTo(kStaffX - 2.5, 23, kStaffX, 21, kStaffX + 0.5, 18.5);
    core.cubicTo(kStaffX + 2.5, 21, kStaffX + 3, 24, kStaffX + 2, 26);
    core.closeSubpath();
    // The core is drawn directly instead of through paintPart, as it has no outline and should
    // blend into the flame.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 226, 80));
    painter.drawPath(core);
}

void paintHalberd(QPainter& painter, const FigureStyle& style) {
    paintShaft(painter, style, 21, 66, kWood);
    QPainterPath blade;
    blade.moveTo(kStaffX + 1, 21.5);
    blade.cubicTo(kStaffX + 7, 22, kStaffX + 8.5, 26, kStaffX + 8, 31);
    blade.lineTo(kStaffX + 1, 29);
    blade.closeSubpath();
    // A second closed subpath on the other side of the shaft. The two do not overlap, so one call
    // fills and outlines both.
    blade.moveTo(kStaffX - 1, 23.5);
    blade.lineTo(kStaffX - 5.5, 22);
    blade.lineTo(kStaffX - 1, 28);
    blade.closeSubpath();
    paintPart(painter, blade, kSteel, style);
    QPainterPath spike;
    spike.moveTo(kStaffX, 13.6);
    // The spike's base lies half a unit below the top of the shaft and is wider than it, so it
    // hides the shaft's end.
    spike.lineTo(kStaffX + 1.8, 21.5);
    spike.lineTo(kStaffX - 1.8, 21.5);
    spike.closeSubpath();
    paintPart(painter, spike, kSteel, style);
    QPainterPath tassel;
    tassel.addRect(QRectF(kStaffX - 2, 31, 4, 3));
    paintPart(painter, tassel, style.accent, style);
}

void paintBow(QPainter& painter, const FigureStyle& style) {
    // Held by its middle and bowing out towards the frame, an arrow laid along the string.
    QPainterPath string;
    string.moveTo(kStaffX, 16);
    string.lineTo(kStaffX, 64);
    paintStroke(painter, string, style.line, 0.5);
    QPainterPath bow;
    bow.moveTo(kStaffX - 0.5, 15);
    // Out along one curve and back along a flatter one gives a crescent. Halfway down, the outer
    // curve reaches 11.1 and the inner 8.1, so the bow is 3 thick there and tapers to a point at
    // both ends.
    bow.cubicTo(kStaffX + 15, 24, kStaffX + 15, 54, kStaffX - 0.5, 65);
    bow.cubicTo(kStaffX + 11, 54, kStaffX + 11, 24, kStaffX - 0.5, 15);
    bow.closeSubpath();
    paintPart(painter, bow, kWood, style);
    // The arrow is wider than the string and painted after it, so it hides the string along its
    // length.
    paintShaft(painter, style, 21, 52, style.accent, 1.6);
    QPainterPath head;
    head.moveTo(kStaffX - 2.6, 21.5);
    head.lineTo(kStaffX, 14.5);
    head.lineTo(kStaffX + 2.6, 21.5);
    head.closeSubpath();
    paintPart(painter, head, kSteel, style);
}

void paintLance(QPainter& painter, const FigureStyle& style) {
    paintShaft(painter, style, 21, 66, style.sleeve);
    QPainterPath head;
    head.moveTo(kStaffX, 13.6);
    // The head tapers to a point at 22, one unit below the top of the shaft, so no gap shows
    // between them.
    head.cubicTo(kStaffX + 3, 16, kStaffX + 3, 19, kStaffX, 22);
    head.cubicTo(kStaffX - 3, 19, kStaffX - 3, 16, kStaffX, 13.6);
    head.closeSubpath();
    paintPart(painter, head, kSteel, style);
    // A swallow-tailed pennant flies towards the frame.
    QPainterPath pennant;
    pennant.moveTo(kStaffX + 1, 22.5);
    pennant.lineTo(kStaffX + 11.5, 24.5);
    // The notch cuts 4 units back from the tips at 11.5, and the stripe stops at 6, short of it.
    pennant.lineTo(kStaffX + 7.5, 28);
    pennant.lineTo(kStaffX + 11.5, 31.5);
    pennant.lineTo(kStaffX + 1, 33.5);
    pennant.closeSubpath();
    paintPart(painter, pennant, style.robe, style);
    QPainterPath stripe;
    stripe.addRect(QRectF(kStaffX + 1, 26.5, 5, 3));
    paintPart(painter, stripe, style.gold, style);
}

} // namespace cardgen
