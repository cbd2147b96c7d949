#include "SuitPaths.h"

#include <QTransform>

#include <array>

namespace cardgen {

namespace {

// Boolean operations flatten curves relative to the path's own size, so shapes are joined
// at a large size and only then brought down to one unit.
constexpr qreal kWorkingScale = 1000;

// Mirrors the left half of a symmetric outline to build the whole one.
QPainterPath withMirroredHalf(const QPainterPath& leftHalf) {
    QPainterPath half = QTransform::fromScale(kWorkingScale, kWorkingScale).map(leftHalf);
    half.setFillRule(Qt::WindingFill);
    half = half.simplified();
    const QPainterPath whole = half.united(QTransform::fromScale(-1, 1).map(half));
    return QTransform::fromScale(1 / kWorkingScale, 1 / kWorkingScale).map(whole);
}

QPainterPath heart() {
    QPainterPath half;
    half.moveTo(0, 0.5);
    half.cubicTo(-0.12, 0.32, -0.5, 0.1, -0.5, -0.2);
    half.cubicTo(-0.5, -0.4, -0.37, -0.5, -0.25, -0.5);
    half.cubicTo(-0.12, -0.5, -0.03, -0.42, 0, -0.29);
    half.lineTo(0.01, -0.29);
    half.lineTo(0.01, 0.5);
    half.closeSubpath();
    return withMirroredHalf(half);
}

QPainterPath diamond() {
    QPainterPath half;
    half.moveTo(0, -0.5);
    half.quadTo(-0.18, -0.22, -0.38, 0);
    half.quadTo(-0.18, 0.22, 0, 0.5);
    half.lineTo(0.01, 0.5);
    half.lineTo(0.01, -0.5);
    half.closeSubpath();
    return withMirroredHalf(half);
}

// The flared foot shared by spades and clubs.
void addStem(QPainterPath& half, qreal top) {
    half.moveTo(0.01, top);
    half.lineTo(-0.05, top);
    half.cubicTo(-0.06, 0.3, -0.12, 0.44, -0.24, 0.5);
    half.lineTo(0.01, 0.5);
    half.closeSubpath();
}

QPainterPath spade() {
    QPainterPath half;
    half.moveTo(0, -0.5);
    half.cubicTo(-0.14, -0.3, -0.5, -0.12, -0.5, 0.1);
    half.cubicTo(-0.5, 0.28, -0.38, 0.36, -0.26, 0.36);
    half.cubicTo(-0.14, 0.36, -0.06, 0.3, -0.03, 0.22);
    half.lineTo(0.01, 0.22);
    half.lineTo(0.01, -0.5);
    half.closeSubpath();
    addStem(half, 0.1);
    return withMirroredHalf(half);
}

QPainterPath club() {
    constexpr qreal r = 0.215;
    QPainterPath half;
    half.addEllipse(QPointF(0, -0.27), r, r);
    half.addEllipse(QPointF(-0.27, 0.08), r, r);
    // Fills the hollow between the three leaves.
    half.moveTo(0.01, -0.24);
    half.lineTo(-0.27, 0.08);
    half.lineTo(0.01, 0.2);
    half.closeSubpath();
    addStem(half, 0.0);
    return withMirroredHalf(half);
}

QPainterPath buildSuitPath(Suit suit) {
    switch (suit) {
    case Suit::Clubs:
        return club();
    case Suit::Diamonds:
        return diamond();
    case Suit::Hearts:
        return heart();
    case Suit::Spades:
        return spade();
    }
    return {};
}

} // namespace

QPainterPath suitPath(Suit suit) {
    // Joining the outlines is slow, and every card needs them many times over.
    static const std::array<QPainterPath, 4> outlines = {
        buildSuitPath(Suit::Clubs), buildSuitPath(Suit::Diamonds), buildSuitPath(Suit::Hearts),
        buildSuitPath(Suit::Spades)};
    return outlines[size_t(suit)];
}

QPainterPath suitPath(Suit suit, QPointF centre, qreal height) {
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.scale(height, height);
    return place.map(suitPath(suit));
}

} // namespace cardgen
