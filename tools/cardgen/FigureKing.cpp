#include "FigureGeometry.h"
#include "FigureHalves.h"
#include "FigureParts.h"

#include <QPainter>

namespace cardgen {

namespace {

constexpr qreal kSwordX = 66;

QPainterPath crownPath() {
    // Five points rising from a band, the middle one tallest.
    const qreal base = 24.5;
    const qreal band = 21.5;
    QPainterPath crown;
    crown.moveTo(41, base);
    crown.lineTo(40.2, band - 4);
    crown.lineTo(43.4, band);
    crown.lineTo(45, band - 6.5);
    crown.lineTo(47.4, band);
    crown.lineTo(50, band - 8);
    crown.lineTo(52.6, band);
    crown.lineTo(55, band - 6.5);
    crown.lineTo(56.6, band);
    crown.lineTo(59.8, band - 4);
    crown.lineTo(59, base);
    crown.closeSubpath();
    return crown;
}

void paintCrown(QPainter& painter, const FigureStyle& style) {
    paintPart(painter, crownPath(), style.gold, style);
    QPainterPath band;
    band.addRect(QRectF(41, 21.5, 18, 3));
    paintPart(painter, band, style.shade, style);
    paintDots(painter, QPointF(43.5, 23), QPointF(56.5, 23), 4, 0.7, style.cream);
    painter.setBrush(style.robe);
    painter.setPen(QPen(style.line, 0.3));
    painter.drawEllipse(QPointF(50, 23), 1.1, 1.1);
    for (QPointF tip : {QPointF(40.2, 17.5), QPointF(45, 15), QPointF(50, 13.5), QPointF(55, 15),
                        QPointF(59.8, 17.5)}) {
        paintDots(painter, tip, tip, 1, 0.9, style.cream);
    }
}

QPainterPath hairPath() {
    QPainterPath hair;
    hair.moveTo(43, 24);
    hair.cubicTo(40, 27, 39.5, 33, 40.5, 38);
    hair.lineTo(59.5, 38);
    hair.cubicTo(60.5, 33, 60, 27, 57, 24);
    hair.closeSubpath();
    return hair;
}

QPainterPath beardPath() {
    QPainterPath beard;
    beard.moveTo(44.2, 33);
    beard.cubicTo(44.5, 37, 46, 42.5, 50, 45.5);
    beard.cubicTo(54, 42.5, 55.5, 37, 55.8, 33);
    beard.cubicTo(54, 35.6, 52, 35.4, 50, 35.2);
    beard.cubicTo(48, 35.4, 46, 35.6, 44.2, 33);
    beard.closeSubpath();
    return beard;
}

void paintBeard(QPainter& painter, const FigureStyle& style) {
    paintPart(painter, beardPath(), style.cream, style);
    for (qreal x : {47.0, 50.0, 53.0}) {
        QPainterPath strand;
        strand.moveTo(x, 36.5);
        strand.quadTo(x + (50 - x) * 0.3, 40.5, 50 + (x - 50) * 0.4, 43.5);
        paintStroke(painter, strand, style.shade, 0.35);
    }
}

void paintRobe(QPainter& painter, const FigureStyle& style) {
    const QPainterPath body = shouldersPath(41, 17, 20);
    paintPart(painter, body, style.robe, style);
    paintLattice(painter, body, style, 5);
    // A broad gold front panel and an ermine cape over the shoulders.
    QPainterPath front;
    front.addRect(QRectF(45.5, 44, 9, 25));
    paintPart(painter, front, style.gold, style);
    paintDots(painter, QPointF(50, 49), QPointF(50, 65), 4, 0.9, style.robe);
    QPainterPath cape;
    cape.moveTo(30.5, 51);
    cape.cubicTo(32.5, 45, 38, 42.5, 44, 42);
    cape.lineTo(56, 42);
    cape.cubicTo(62, 42.5, 67, 45, 69.5, 51);
    cape.cubicTo(62, 47.5, 56, 47, 50, 47.5);
    cape.cubicTo(44, 47, 38, 47.5, 30.5, 51);
    cape.closeSubpath();
    paintPart(painter, cape, style.cream, style);
    for (QPointF spot :
         {QPointF(36, 46.4), QPointF(42, 44.6), QPointF(58, 44.6), QPointF(64, 46.4)}) {
        paintDots(painter, spot, spot, 1, 0.5, style.line);
    }
}

void paintSword(QPainter& painter, const FigureStyle& style) {
    QPainterPath blade;
    blade.moveTo(kSwordX, 14.5);
    blade.lineTo(kSwordX + 1.5, 17);
    blade.lineTo(kSwordX + 1.5, 50);
    blade.lineTo(kSwordX - 1.5, 50);
    blade.lineTo(kSwordX - 1.5, 17);
    blade.closeSubpath();
    paintPart(painter, blade, QColor(224, 228, 236), style);
    QPainterPath ridge;
    ridge.moveTo(kSwordX, 17);
    ridge.lineTo(kSwordX, 49);
    paintStroke(painter, ridge, QColor(150, 156, 170), 0.4);
    QPainterPath guard;
    guard.addRoundedRect(QRectF(kSwordX - 4.5, 50, 9, 2), 1, 1);
    paintPart(painter, guard, style.gold, style);
    QPainterPath grip;
    grip.addRect(QRectF(kSwordX - 0.9, 52, 1.8, 9));
    paintPart(painter, grip, style.shade, style);
    paintArm(painter, style, QPointF(61, 45), QPointF(69, 52), QPointF(kSwordX, 54.5));
}

} // namespace

void paintKingHalf(QPainter& painter, const FigureStyle& style) {
    paintRobe(painter, style);
    paintPart(painter, hairPath(), style.cream, style);
    paintFace(painter, style, kHeadCentre, {false, true});
    paintBeard(painter, style);
    paintCrown(painter, style);
    paintSword(painter, style);
}

} // namespace cardgen
