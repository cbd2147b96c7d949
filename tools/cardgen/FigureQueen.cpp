#include "FigureGeometry.h"
#include "FigureHalves.h"
#include "FigureParts.h"

#include <QPainter>

#include <cmath>

namespace cardgen {

namespace {

constexpr QPointF kBlossom(31.5, 30);

QPainterPath hairPath() {
    // Long hair falling past the shoulders on both sides of the face.
    QPainterPath hair;
    hair.moveTo(50, 21.5);
    hair.cubicTo(58, 21.5, 59.5, 27, 59, 33);
    hair.cubicTo(58.8, 38, 60, 42, 62, 45);
    hair.cubicTo(58, 46, 55.5, 44, 54.5, 41);
    hair.lineTo(45.5, 41);
    hair.cubicTo(44.5, 44, 42, 46, 38, 45);
    hair.cubicTo(40, 42, 41.2, 38, 41, 33);
    hair.cubicTo(40.5, 27, 42, 21.5, 50, 21.5);
    hair.closeSubpath();
    return hair;
}

void paintHairStrands(QPainter& painter, const FigureStyle& style) {
    for (int side : {-1, 1}) {
        QPainterPath strand;
        strand.moveTo(50 + side * 6.8, 28);
        strand.cubicTo(50 + side * 7.8, 34, 50 + side * 7.6, 40, 50 + side * 10.5, 44);
        paintStroke(painter, strand, style.hair.darker(140), 0.4);
    }
}

QPainterPath tiaraPath() {
    QPainterPath tiara;
    tiara.moveTo(43.5, 23.5);
    tiara.lineTo(43.5, 20);
    tiara.lineTo(46, 21.5);
    tiara.lineTo(47.5, 17.5);
    tiara.lineTo(50, 15.5);
    tiara.lineTo(52.5, 17.5);
    tiara.lineTo(54, 21.5);
    tiara.lineTo(56.5, 20);
    tiara.lineTo(56.5, 23.5);
    tiara.quadTo(50, 22.5, 43.5, 23.5);
    tiara.closeSubpath();
    return tiara;
}

void paintTiara(QPainter& painter, const FigureStyle& style) {
    paintPart(painter, tiaraPath(), style.gold, style);
    painter.setPen(QPen(style.line, 0.3));
    painter.setBrush(style.robe);
    painter.drawEllipse(QPointF(50, 19.6), 1.1, 1.3);
    paintDots(painter, QPointF(45, 22.4), QPointF(55, 22.4), 5, 0.45, style.cream);
}

void paintGown(QPainter& painter, const FigureStyle& style) {
    const QPainterPath body = shouldersPath(41.5, 16, 19);
    paintPart(painter, body, style.robe, style);
    paintLattice(painter, body, style, 5);
    // A cream bodice with a square neckline and laced gold edging.
    QPainterPath bodice;
    bodice.moveTo(43, 41.5);
    bodice.lineTo(57, 41.5);
    bodice.lineTo(55, 69);
    bodice.lineTo(45, 69);
    bodice.closeSubpath();
    paintPart(painter, bodice, style.cream, style);
    for (qreal y = 50; y < 68; y += 3.5) {
        QPainterPath lace;
        lace.moveTo(47.5, y);
        lace.lineTo(52.5, y + 1.75);
        lace.moveTo(52.5, y);
        lace.lineTo(47.5, y + 1.75);
        paintStroke(painter, lace, style.shade, 0.45);
    }
    QPainterPath neck;
    neck.moveTo(45.5, 41.6);
    neck.quadTo(50, 47, 54.5, 41.6);
    neck.closeSubpath();
    paintPart(painter, neck, style.skin, style);
    QPainterPath necklace;
    necklace.moveTo(45.8, 42.5);
    necklace.quadTo(50, 47.6, 54.2, 42.5);
    paintStroke(painter, necklace, style.gold, 0.7);
    paintDots(painter, QPointF(50, 45.6), QPointF(50, 45.6), 1, 0.9, style.robe);
}

void paintFlower(QPainter& painter, const FigureStyle& style) {
    QPainterPath stem;
    stem.moveTo(35, 57);
    stem.cubicTo(32, 50, 33.5, 40, kBlossom.x(), kBlossom.y() + 2);
    paintStroke(painter, stem, QColor(40, 110, 50), 0.8);
    QPainterPath leaf;
    leaf.moveTo(33.2, 46);
    leaf.quadTo(27.5, 44, 26.5, 40);
    leaf.quadTo(31.5, 40.5, 33.2, 46);
    paintPart(painter, leaf, QColor(70, 150, 70), style);
    QPainterPath petals;
    for (int i = 0; i < 5; ++i) {
        const qreal angle = (i * 72 - 90) * M_PI / 180;
        petals.addEllipse(kBlossom + QPointF(std::cos(angle), std::sin(angle)) * 2.3, 2.1, 2.1);
    }
    petals.setFillRule(Qt::WindingFill);
    paintPart(painter, petals.simplified(), style.blossom, style);
    painter.setPen(QPen(style.line, 0.3));
    painter.setBrush(style.gold);
    painter.drawEllipse(kBlossom, 1.3, 1.3);
    paintArm(painter, style, QPointF(39, 45), QPointF(31, 51), QPointF(35, 55));
}

} // namespace

void paintQueenHalf(QPainter& painter, const FigureStyle& style) {
    paintPart(painter, hairPath(), style.hair, style);
    paintGown(painter, style);
    paintHairStrands(painter, style);
    paintFace(painter, style, kHeadCentre, {true, false});
    paintTiara(painter, style);
    paintFlower(painter, style);
}

} // namespace cardgen
