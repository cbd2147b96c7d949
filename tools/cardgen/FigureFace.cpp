/*
 * Paints a face in layers: the outline in panel units, then blush, eyes, nose, optional moustache
 * and mouth in coordinates of their own around the face's centre. paintFace sets up that local
 * system once and the helpers rely on it, so their numbers are offsets from the middle of the
 * features and grow with kFaceScale. Later layers cover earlier ones.
 */
#include "FigureFace.h"

#include "FigureGeometry.h"
#include "FigureParts.h"

#include <QPainter>

namespace cardgen {

namespace {

constexpr qreal kTurn = -1.2; // how far the features sit towards the side the face looks to

void paintEye(QPainter& painter, const FigureStyle& style, QPointF centre, qreal size) {
    // Mostly a dark iris, glancing the way the face turns, with a sliver of white: at the
    // cards' natural size an eye is two or three dark pixels.
    QPainterPath eye;
    eye.moveTo(centre + QPointF(-1.5, 0.1) * size);
    eye.quadTo(centre + QPointF(0, -1.5) * size, centre + QPointF(1.5, 0.1) * size);
    eye.quadTo(centre + QPointF(0, 1.1) * size, centre + QPointF(-1.5, 0.1) * size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(eye);
    painter.save();
    // The iris reaches from about -1.05 to 0.85 times the size vertically, while the eye opens
    // only from about -0.7 to 0.6, so it has to be cut to the eye's shape. The clip is lifted
    // again before the lid and the brow, which lie partly or wholly outside that shape.
    painter.setClipPath(eye, Qt::IntersectClip);
    painter.setBrush(style.line);
    painter.drawEllipse(centre + QPointF(-0.4, -0.1) * size, 0.95 * size, 0.95 * size);
    painter.restore();
    QPainterPath lid;
    lid.moveTo(centre + QPointF(-1.6, 0.1) * size);
    lid.quadTo(centre + QPointF(0, -1.6) * size, centre + QPointF(1.6, 0.1) * size);
    paintStroke(painter, lid, style.line, 0.45);
    QPainterPath brow;
    brow.moveTo(centre + QPointF(-1.6, -1.9) * size);
    brow.quadTo(centre + QPointF(0, -3.0) * size, centre + QPointF(1.5, -2.3) * size);
    paintStroke(painter, brow, style.hair.darker(150), 0.6);
}

void paintNose(QPainter& painter, const FigureStyle& style) {
    // Seen three-quarters on, the nose juts out towards the side the face looks to.
    QPainterPath nose;
    nose.moveTo(0.2, -1.8);
    nose.quadTo(-1.4, 1.4, -1.0, 2.1);
    nose.quadTo(-0.2, 2.6, 0.6, 2.0);
    paintStroke(painter, nose, style.skin.darker(150), 0.5);
}

void paintMoustache(QPainter& painter, const FigureStyle& style) {
    QPainterPath moustache;
    moustache.moveTo(-3.4, 4.6);
    moustache.quadTo(-1.3, 2.4, 0, 3.3);
    moustache.quadTo(1.3, 2.4, 3.4, 4.6);
    moustache.quadTo(1.3, 3.9, 0, 4.3);
    moustache.quadTo(-1.3, 3.9, -3.4, 4.6);
    painter.setPen(QPen(style.line, 0.3));
    painter.setBrush(style.beard);
    painter.drawPath(moustache);
}

void paintMouth(QPainter& painter, const FigureStyle& style, bool rosy) {
    QPainterPath mouth;
    mouth.moveTo(-1.5, 4.9);
    mouth.quadTo(0, 5.7, 1.5, 4.9);
    paintStroke(painter, mouth, rosy ? style.lips : style.skin.darker(160), rosy ? 0.9 : 0.55);
}

} // namespace

void paintFace(QPainter& painter, const FigureStyle& style, QPointF centre, FaceFeatures features) {
    // faceOutline already applies kFaceScale, so the outline is drawn before the painter is
    // scaled; afterwards it would grow twice.
    paintPart(painter, faceOutline(centre), style.skin, style);
    painter.save();
    painter.translate(centre);
    painter.scale(kFaceScale, kFaceScale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 190, 176, 160));
    // The blush adds kTurn itself because the shift for the other features comes after it. Moved
    // below that translate, it would be shifted by -2.4 instead of -1.2.
    painter.drawEllipse(QPointF(-3.8 + kTurn, 2.4), 1.3, 0.9);
    painter.drawEllipse(QPointF(3.4 + kTurn, 2.4), 1.2, 0.9);
    painter.translate(kTurn, 0);
    paintEye(painter, style, QPointF(-2.4, -0.8), 0.95);
    paintEye(painter, style, QPointF(2.5, -0.8), 1.05);
    paintNose(painter, style);
    if (features.moustache) {
        paintMoustache(painter, style);
    }
    paintMouth(painter, style, features.rosyLips);
    painter.restore();
}

} // namespace cardgen
