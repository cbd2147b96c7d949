/*
 * Draws a card face from vector paths and renders it to an image. renderCard prepares the image
 * and the scale, then paintCardFace lays down the blank card and both corner indices before the
 * ace, figure or pips. Later steps paint over earlier ones, so the blank must come first. Drawing
 * is done in unscaled card units, and the helpers here that move or turn the painter restore it
 * for the next step.
 */
#include "CardPainter.h"

#include "CardColours.h"
#include "FigureArt.h"
#include "GlyphPaths.h"
#include "PipLayout.h"
#include "SuitPaths.h"

#include <QPainter>

namespace cardgen {

namespace {

constexpr qreal kCornerRadius = 4;
constexpr qreal kIndexCentreX = 8.5; // middle of the 17 px strip left visible in a fan
constexpr qreal kIndexTop = 3;
constexpr qreal kIndexSuitHeight = 9;
constexpr QPointF kIndexSuitCentre(kIndexCentreX, 20);
constexpr qreal kAceHeight = 46;
// The oval behind the ace's symbol keeps clear of the strip a fanned pile shows of its card.
constexpr QSizeF kAceOvalRadii(27.5, 40);
constexpr QPointF kCardCentre(kCardWidth / 2.0, kCardHeight / 2.0);

void paintBlank(QPainter& painter) {
    painter.setPen(QPen(QColor(colours::border), 1));
    painter.setBrush(QColor(colours::face));
    // A pen 1 wide reaches half a unit to each side of its path, so the inset of 0.5 makes the
    // border fill just the outermost unit.
    painter.drawRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1, kCardHeight - 1), kCornerRadius,
                            kCornerRadius);
}

void paintIndex(QPainter& painter, CardId card) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colours::suitColour(card.suit)));
    painter.drawPath(
        QTransform::fromTranslate(kIndexCentreX, kIndexTop).map(rankIndexPath(card.rank)));
    painter.drawPath(suitPath(card.suit, kIndexSuitCentre, kIndexSuitHeight));
}

// Draws the index again turned by half a turn about the card's centre.
void paintBothIndices(QPainter& painter, CardId card) {
    paintIndex(painter, card);
    painter.save();
    // After the shift and the half turn a point x, y lands at kCardWidth - x, kCardHeight - y, so
    // the index centred 8.5 from the left appears 8.5 from the right.
    painter.translate(kCardWidth, kCardHeight);
    painter.rotate(180);
    paintIndex(painter, card);
    painter.restore();
}

void paintPip(QPainter& painter, Suit suit, const PipPlace& place) {
    painter.save();
    painter.translate(place.centre);
    if (place.upsideDown) {
        painter.rotate(180);
    }
    // The symbol is drawn about the origin because the painter has already been moved to its
    // place; pen and brush come from paintPips.
    painter.drawPath(suitPath(suit, QPointF(0, 0), kPipHeight));
    painter.restore();
}

void paintPips(QPainter& painter, CardId card) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colours::suitColour(card.suit)));
    for (const PipPlace& place : pipPlaces(card.rank)) {
        paintPip(painter, card.suit, place);
    }
}

void paintAce(QPainter& painter, Suit suit) {
    painter.setPen(QPen(QColor(colours::gold), 1));
    painter.setBrush(QColor(colours::cream));
    painter.drawEllipse(kCardCentre, kAceOvalRadii.width(), kAceOvalRadii.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colours::suitColour(suit)));
    painter.drawPath(suitPath(suit, kCardCentre, kAceHeight));
}

} // namespace

void paintCardFace(QPainter& painter, CardId card) {
    painter.setRenderHint(QPainter::Antialiasing);
    paintBlank(painter);
    paintBothIndices(painter, card);
    if (card.rank == kAce) {
        paintAce(painter, card.suit);
    } else if (isFigure(card.rank)) {
        paintFigureCard(painter, card);
    } else {
        paintPips(painter, card);
    }
}

QImage renderCard(CardId card, int scale) {
    QImage image(kCardWidth * scale, kCardHeight * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(colours::outside);
    QPainter painter(&image);
    painter.scale(scale, scale);
    paintCardFace(painter, card);
    // Painting must be finished before the image is read for the conversion.
    painter.end();
    // The image was filled with an opaque colour, so dropping the alpha channel loses nothing.
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace cardgen
