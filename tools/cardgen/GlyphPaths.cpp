#include "GlyphPaths.h"

#include <QPolygonF>
#include <QRectF>
#include <QStringList>
#include <QTransform>

namespace cardgen {

namespace {

// Room left between the letters of "10".
constexpr qreal kLetterGap = 1;

struct Glyph {
    QPainterPath shape;
    qreal width;
};

QPainterPath closed(const QPolygonF& corners) {
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

// A closed outline through corners written as "x,y x,y ..." in units of the letter box.
QPainterPath polygon(const char* corners) {
    QPolygonF points;
    for (const QString& corner : QString::fromLatin1(corners).split(u' ')) {
        const QStringList xy = corner.split(u',');
        points << QPointF(xy[0].toDouble(), xy[1].toDouble());
    }
    return closed(points);
}

QPainterPath box(qreal left, qreal top, qreal right, qreal bottom) {
    return closed(QPolygonF(QRectF(QPointF(left, top), QPointF(right, bottom))));
}

// A ring two units thick around the counter (left, top) - (right, bottom), its outer corners
// bevelled by one unit.
QPainterPath loop(qreal left, qreal top, qreal right, qreal bottom) {
    const qreal l = left - 2;
    const qreal t = top - 2;
    const qreal r = right + 2;
    const qreal b = bottom + 2;
    const QPolygonF outer{QPointF(l + 1, t), QPointF(r - 1, t), QPointF(r, t + 1),
                          QPointF(r, b - 1), QPointF(r - 1, b), QPointF(l + 1, b),
                          QPointF(l, b - 1), QPointF(l, t + 1)};
    return closed(outer).subtracted(box(left, top, right, bottom));
}

QPainterPath halfTurn(const QPainterPath& path, qreal width) {
    QTransform turn;
    turn.translate(width, kGlyphHeight);
    turn.rotate(180);
    return turn.map(path);
}

// Letters are seven units wide: two strokes of two units and a counter of three.

Glyph letterA() {
    // Sloping shoulders onto straight legs, so it never reads as a 4 or an H.
    const QPainterPath outer = polygon("2,0 5,0 7,4 7,10 5,10 5,7 2,7 2,10 0,10 0,4");
    const QPainterPath counter = polygon("3,2 4,2 5,4 5,5 2,5 2,4");
    return {outer.subtracted(counter), 7};
}

Glyph letterJ() {
    return {polygon("2,0 7,0 7,2 6,2 6,9 5,10 1,10 0,9 0,6 2,6 2,8 4,8 4,2 2,2"), 7};
}

Glyph letterQ() {
    // The tail crosses the bottom right of the ring and stands out beyond it.
    const QPainterPath tail = polygon("3,6 5,6 8,9 8,11 7,11 3,7");
    return {loop(2, 2, 5, 8).united(tail), 7};
}

Glyph letterK() {
    const QPainterPath stem = box(0, 0, 2, 10);
    const QPainterPath upperArm = polygon("2,3 4,0 7,0 2,7");
    const QPainterPath lowerArm = polygon("3,5 5,4 7,7 7,10 5,10");
    return {stem.united(upperArm).united(lowerArm), 7};
}

// The 1 is a plain stem with a flag; narrow, so that "10" fits the visible strip.
Glyph digitOne() {
    return {polygon("2,0 4,0 4,10 2,10 2,4 0,4 0,2"), 4};
}

// The 0 only ever stands in "10", beside the 1, and is one unit narrower than the others.
Glyph digitZero() {
    return {loop(2, 2, 4, 8), 6};
}

Glyph digitTwo() {
    return {polygon("0,1 1,0 6,0 7,1 7,4 3,8 7,8 7,10 0,10 0,8 5,3 5,2 2,2 2,3 0,3"), 7};
}

Glyph digitThree() {
    // Notched on the right where the two bowls meet; open on the left.
    return {polygon("0,1 1,0 6,0 7,1 7,4 6,5 7,6 7,9 6,10 1,10 0,9 0,7 2,7 2,8 5,8 5,6 2,6 2,4 5,4 "
                    "5,2 2,2 2,3 0,3"),
            7};
}

Glyph digitFour() {
    // An open 4: a short upright on the left, and the long upright crossing the bar, which
    // reaches one unit beyond it.
    const QPainterPath upright = box(4, 0, 6, 10);
    const QPainterPath arm = box(0, 0, 2, 6);
    const QPainterPath bar = box(0, 5, 7, 7);
    return {upright.united(arm).united(bar), 7};
}

Glyph digitFive() {
    return {polygon("0,0 7,0 7,2 2,2 2,4 6,4 7,5 7,9 6,10 1,10 0,9 0,7 2,7 2,8 5,8 5,6 0,6"), 7};
}

Glyph digitSix() {
    // A closed lower bowl under an open top arm: the gap on the right keeps it apart from
    // the 8 and the 0.
    const QPainterPath outer = polygon("1,0 6,0 6,2 2,2 2,4 6,4 7,5 7,9 6,10 1,10 0,9 0,1");
    return {outer.subtracted(box(2, 6, 5, 8)), 7};
}

Glyph digitSeven() {
    return {polygon("0,0 7,0 7,2 5,5 5,10 3,10 3,5 5,2 0,2"), 7};
}

Glyph digitEight() {
    // Two stacked rings. The outline steps in by a unit at the waist where they meet, and
    // the upper ring has wider bevels, so that it looks the smaller and rounder of the two.
    const QPainterPath outer =
        polygon("2,0 5,0 7,2 7,4 6,4 6,6 7,6 7,9 6,10 1,10 0,9 0,6 1,6 1,4 0,4 0,2");
    return {outer.subtracted(box(2, 2, 5, 4)).subtracted(box(2, 6, 5, 8)), 7};
}

Glyph digitNine() {
    const Glyph six = digitSix();
    return {halfTurn(six.shape, six.width), six.width};
}

Glyph glyphFor(QChar c) {
    switch (c.unicode()) {
    case u'A':
        return letterA();
    case u'J':
        return letterJ();
    case u'Q':
        return letterQ();
    case u'K':
        return letterK();
    case u'0':
        return digitZero();
    case u'1':
        return digitOne();
    case u'2':
        return digitTwo();
    case u'3':
        return digitThree();
    case u'4':
        return digitFour();
    case u'5':
        return digitFive();
    case u'6':
        return digitSix();
    case u'7':
        return digitSeven();
    case u'8':
        return digitEight();
    default:
        return digitNine();
    }
}

QString indexText(int rank) {
    switch (rank) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(rank);
    }
}

} // namespace

QPainterPath rankIndexPath(int rank) {
    QPainterPath text;
    qreal x = 0;
    for (QChar c : indexText(rank)) {
        const Glyph glyph = glyphFor(c);
        text.addPath(QTransform::fromTranslate(x, 0).map(glyph.shape));
        x += glyph.width + kLetterGap;
    }
    const qreal width = x - kLetterGap;
    return QTransform::fromTranslate(-width / 2, 0).map(text);
}

} // namespace cardgen
