#include "GlyphPaths.h"

#include <QPainterPathStroker>
#include <QTransform>

namespace cardgen {

namespace {

constexpr qreal kStroke = 2;
constexpr qreal kLetterGap = 0.5;

struct Glyph {
    QPainterPath centreLine;
    qreal width;
};

Glyph letterA() {
    QPainterPath p;
    p.moveTo(0.9, 10);
    p.lineTo(3.3, 1);
    p.lineTo(4.7, 1);
    p.lineTo(7.1, 10);
    p.moveTo(2.2, 6.6);
    p.lineTo(5.8, 6.6);
    return {p, 8};
}

Glyph letterJ() {
    QPainterPath p;
    p.moveTo(1.5, 1);
    p.lineTo(6, 1);
    p.moveTo(5, 1);
    p.lineTo(5, 6.6);
    p.cubicTo(5, 8.4, 4.1, 9, 2.8, 9);
    p.cubicTo(1.6, 9, 1, 8.4, 0.9, 7.2);
    return {p, 6};
}

Glyph letterQ() {
    QPainterPath p;
    p.addEllipse(QPointF(4, 5), 3, 4);
    p.moveTo(4, 6.4);
    p.lineTo(8.2, 10.8);
    return {p, 8};
}

Glyph letterK() {
    QPainterPath p;
    p.moveTo(1, 0);
    p.lineTo(1, 10);
    p.moveTo(7, 0);
    p.lineTo(1.6, 6);
    p.moveTo(3.2, 4.2);
    p.lineTo(7.4, 10);
    return {p, 7};
}

Glyph digitOne() {
    QPainterPath p;
    p.moveTo(0.6, 3);
    p.lineTo(3, 1);
    p.lineTo(3, 10);
    return {p, 4};
}

Glyph digitZero() {
    QPainterPath p;
    p.addEllipse(QPointF(3.5, 5), 2.5, 4);
    return {p, 7};
}

Glyph digitTwo() {
    QPainterPath p;
    p.moveTo(1, 3.6);
    p.cubicTo(1, 1.8, 2.1, 1, 3.5, 1);
    p.cubicTo(5, 1, 6, 1.9, 6, 3.3);
    p.cubicTo(6, 5.2, 3.8, 6.4, 1, 9);
    p.lineTo(7, 9);
    return {p, 7};
}

Glyph digitThree() {
    QPainterPath p;
    p.moveTo(0.6, 1);
    p.lineTo(6, 1);
    p.lineTo(3, 4.4);
    p.cubicTo(5, 4.4, 6, 5.4, 6, 6.7);
    p.cubicTo(6, 8.2, 5, 9, 3.4, 9);
    p.cubicTo(2.3, 9, 1.3, 8.6, 0.8, 7.8);
    return {p, 7};
}

Glyph digitFour() {
    QPainterPath p;
    p.moveTo(5, 10);
    p.lineTo(5, 0.6);
    p.lineTo(0.9, 7);
    p.lineTo(7, 7);
    return {p, 7};
}

Glyph digitFive() {
    QPainterPath p;
    p.moveTo(6.4, 1);
    p.lineTo(1, 1);
    p.lineTo(1, 4.9);
    p.cubicTo(1.8, 4.3, 2.7, 4.1, 3.5, 4.1);
    p.cubicTo(5, 4.1, 6, 5.1, 6, 6.6);
    p.cubicTo(6, 8.1, 5, 9, 3.4, 9);
    p.cubicTo(2.3, 9, 1.3, 8.6, 0.8, 7.8);
    return {p, 7};
}

Glyph digitSix() {
    QPainterPath p;
    p.moveTo(5.8, 1.5);
    p.cubicTo(5.2, 1.1, 4.5, 1, 3.8, 1);
    p.cubicTo(2, 1, 1, 2.6, 1, 5.2);
    p.lineTo(1, 6.6);
    p.cubicTo(1, 8.1, 2, 9, 3.5, 9);
    p.cubicTo(5, 9, 6, 8.1, 6, 6.7);
    p.cubicTo(6, 5.3, 5, 4.4, 3.5, 4.4);
    p.cubicTo(2.4, 4.4, 1.5, 4.9, 1, 5.8);
    return {p, 7};
}

Glyph digitSeven() {
    QPainterPath p;
    p.moveTo(0.6, 1);
    p.lineTo(6, 1);
    p.lineTo(2.6, 10);
    return {p, 7};
}

Glyph digitEight() {
    QPainterPath p;
    p.addEllipse(QPointF(3.5, 3.1), 2.2, 2.1);
    p.addEllipse(QPointF(3.5, 6.8), 2.5, 2.2);
    return {p, 7};
}

Glyph digitNine() {
    Glyph six = digitSix();
    QTransform halfTurn;
    halfTurn.translate(7, 10);
    halfTurn.rotate(180);
    return {halfTurn.map(six.centreLine), six.width};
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

// Strokes the centre line and trims it to the letter's box, so that ends of slanted
// strokes sit flat on the baseline and the cap line.
QPainterPath outline(const Glyph& glyph) {
    QPainterPathStroker stroker;
    stroker.setWidth(kStroke);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath box;
    box.addRect(0, 0, glyph.width, kGlyphHeight);
    return stroker.createStroke(glyph.centreLine).intersected(box);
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
        text.addPath(QTransform::fromTranslate(x, 0).map(outline(glyph)));
        x += glyph.width + kLetterGap;
    }
    const qreal width = x - kLetterGap;
    return QTransform::fromTranslate(-width / 2, 0).map(text);
}

} // namespace cardgen
