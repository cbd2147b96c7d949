#include "FigureGeometry.h"
#include "FigureHalves.h"
#include "FigureParts.h"

#include <QPainter>

namespace cardgen {

namespace {

constexpr qreal kStaffX = 33;

QPainterPath capPath() {
    // A soft cap tilted over one ear.
    QPainterPath cap;
    cap.moveTo(41.5, 25.5);
    cap.cubicTo(39, 22, 40.5, 17, 47, 16.5);
    cap.cubicTo(54, 16, 61, 18, 62, 22.5);
    cap.cubicTo(60.5, 24.5, 59, 25.2, 58.5, 25.5);
    cap.closeSubpath();
    return cap;
}

void paintCap(QPainter& painter, const FigureStyle& style) {
    QPainterPath feather;
    feather.moveTo(57, 21);
    feather.cubicTo(62, 16, 66, 14, 71, 13.8);
    feather.cubicTo(68, 17, 64, 21, 58.5, 23.5);
    feather.closeSubpath();
    paintPart(painter, capPath(), style.robe, style);
    paintPart(painter, feather, style.cream, style);
    QPainterPath quill;
    quill.moveTo(58, 22.5);
    quill.cubicTo(62, 18.5, 66, 15.5, 70, 14.2);
    paintStroke(painter, quill, style.shade, 0.35);
    QPainterPath band;
    band.moveTo(41.2, 25.6);
    band.lineTo(58.8, 25.6);
    band.lineTo(58.8, 23.2);
    band.quadTo(50, 22, 41.2, 23.2);
    band.closeSubpath();
    paintPart(painter, band, style.gold, style);
    paintDots(painter, QPointF(44, 24.3), QPointF(56, 24.3), 4, 0.5, style.robe);
}

QPainterPath hairPath() {
    // Short curled hair showing below the cap, round to the jaw.
    QPainterPath hair;
    hair.moveTo(42, 25);
    hair.cubicTo(40, 28, 40.2, 33, 42, 36.5);
    hair.quadTo(43, 37.5, 44.2, 36.5);
    hair.lineTo(55.8, 36.5);
    hair.quadTo(57, 37.5, 58, 36.5);
    hair.cubicTo(59.8, 33, 60, 28, 58, 25);
    hair.closeSubpath();
    return hair;
}

void paintTunic(QPainter& painter, const FigureStyle& style) {
    const QPainterPath body = shouldersPath(40.5, 18, 21);
    paintPart(painter, body, style.sleeve, style);
    QPainterPath front;
    front.moveTo(40, 43);
    front.lineTo(60, 43);
    front.lineTo(59, 69);
    front.lineTo(41, 69);
    front.closeSubpath();
    paintPart(painter, front, style.robe, style);
    for (qreal x : {44.5, 50.0, 55.5}) {
        QPainterPath stripe;
        stripe.addRect(QRectF(x - 1.2, 43, 2.4, 26));
        paintPart(painter, stripe, style.gold, style);
        paintDots(painter, QPointF(x, 47), QPointF(x, 65), 4, 0.55, style.robe);
    }
    // A pleated ruff around the neck.
    QPainterPath ruff;
    ruff.moveTo(40, 42.5);
    for (int i = 0; i <= 10; ++i) {
        const qreal x = 40 + 2 * i;
        ruff.lineTo(x, i % 2 == 0 ? 45.5 : 44);
    }
    ruff.lineTo(60, 40);
    ruff.quadTo(50, 37.5, 40, 40);
    ruff.closeSubpath();
    paintPart(painter, ruff, style.cream, style);
}

void paintHalberd(QPainter& painter, const FigureStyle& style) {
    QPainterPath staff;
    staff.addRect(QRectF(kStaffX - 0.9, 21, 1.8, 48));
    paintPart(painter, staff, style.shade, style);
    QPainterPath blade;
    blade.moveTo(kStaffX - 0.9, 22);
    blade.cubicTo(kStaffX - 5, 22.5, kStaffX - 6, 26, kStaffX - 5.5, 30);
    blade.lineTo(kStaffX - 0.9, 28.5);
    blade.closeSubpath();
    blade.moveTo(kStaffX + 0.9, 23.5);
    blade.lineTo(kStaffX + 4, 22);
    blade.lineTo(kStaffX + 0.9, 27);
    blade.closeSubpath();
    paintPart(painter, blade, QColor(224, 228, 236), style);
    QPainterPath spike;
    spike.moveTo(kStaffX, 13.8);
    spike.lineTo(kStaffX + 1.3, 21);
    spike.lineTo(kStaffX - 1.3, 21);
    spike.closeSubpath();
    paintPart(painter, spike, style.gold, style);
    paintArm(painter, style, QPointF(40, 45), QPointF(35, 49), QPointF(kStaffX, 53.5));
}

} // namespace

void paintJackHalf(QPainter& painter, const FigureStyle& style) {
    paintTunic(painter, style);
    paintPart(painter, hairPath(), style.hair, style);
    paintFace(painter, style, kHeadCentre + QPointF(0, 0.5), {false, false});
    paintCap(painter, style);
    paintHalberd(painter, style);
}

} // namespace cardgen
