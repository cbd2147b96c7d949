/*
 * Draws the game's icon in two ways from one table of four fanned cards. Both ways fill the
 * picture with green and paint the cards from left to right, so that a later card covers all but a
 * strip of the one before it. The small icon is built from whole pixels and then reduced to
 * sixteen colours, while the scalable one calls paintCardFace under a scaled painter. Both place
 * the cards on the same 32-unit grid.
 */
#include "IconArt.h"

#include "CardPainter.h"
#include "IcoWriter.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace cardgen {

namespace {

constexpr int kIconSize = 32;
constexpr int kStrip = 3;         // width of the table strip along the top and left edges
constexpr int kCardStep = 7;      // how far each card lies right of the one beneath
// These 17 units are scaled to fill one card step, which sets the size of the cards in
// desktopIcon: at size 64 a step is 14 pixels, so the scale is 14 / 17, about 0.82.
constexpr int kVisibleIndex = 17; // card units shown of each card in a fan

struct FannedCard {
    CardId card;
    const char* index[5];  // rows of the little rank letter, '#' inked
    const char* symbol[7]; // rows of the little suit symbol
};

const std::array<FannedCard, 4> kFan = {{
    {{Suit::Hearts, 1},
     {".#.", "#.#", "###", "#.#", "#.#"},
     {".#.#.", "#####", "#####", ".###.", "..#..", ".....", "....."}},
    {{Suit::Diamonds, 13},
     {"#..#", "#.#.", "##..", "#.#.", "#..#"},
     {"..#..", ".###.", "#####", ".###.", "..#..", ".....", "....."}},
    {{Suit::Clubs, 6},
     {"###", "#..", "###", "#.#", "###"},
     {"..#..", ".###.", "#.#.#", "#####", "#.#.#", "..#..", ".###."}},
    {{Suit::Spades, 7},
     {"###", "..#", ".#.", ".#.", ".#."},
     {"..#..", ".###.", "#####", "#####", "#.#.#", "..#..", ".###."}},
}};

// Each '#' becomes a one-pixel square of the returned outline.
template <size_t Rows> QPainterPath pixelShape(const char* const (&rows)[Rows], QPoint at) {
    QPainterPath shape;
    for (size_t y = 0; y < Rows; ++y) {
        // A row ends at its terminator, so letters may differ in width: the king takes four
        // pixels, the others three.
        for (int x = 0; rows[y][x] != '\0'; ++x) {
            if (rows[y][x] == '#') {
                shape.addRect(at.x() + x, at.y() + int(y), 1, 1);
            }
        }
    }
    return shape;
}

// Fills the card to the right and bottom edges of the icon; the next card then leaves only its
// first 7 columns in sight, one of border and six of white. Art reaching past column 6, counted
// from the card's left edge, would be covered.
void paintTinyCard(QPainter& painter, const FannedCard& fanned, int left) {
    const int top = kStrip;
    painter.fillRect(left, top, kIconSize - left, kIconSize - top, Qt::black);
    painter.fillRect(left + 1, top + 1, kIconSize - left - 1, kIconSize - top - 1, Qt::white);
    painter.fillRect(left, top, 1, 1, QColor(0, 255, 0)); // rounded corner shows the table
    const QColor ink = (fanned.card.suit == Suit::Hearts || fanned.card.suit == Suit::Diamonds)
                           ? QColor(255, 0, 0)
                           : QColor(0, 0, 0);
    painter.fillPath(pixelShape(fanned.index, QPoint(left + 2, top + 2)), ink);
    painter.fillPath(pixelShape(fanned.symbol, QPoint(left + 1, top + 9)), ink);
}

} // namespace

QImage windowIcon() {
    QImage image(kIconSize, kIconSize, QImage::Format_RGB32);
    image.fill(QColor(0, 255, 0));
    QPainter painter(&image);
    for (int i = 0; i < int(kFan.size()); ++i) {
        paintTinyCard(painter, kFan[size_t(i)], kStrip + i * kCardStep);
    }
    painter.end();
    return toSixteenColours(image);
}

QImage desktopIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 255, 0));
    const qreal unit = qreal(size) / kIconSize;
    const qreal cardScale = unit * kCardStep / kVisibleIndex;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < int(kFan.size()); ++i) {
        painter.save();
        painter.translate(unit * (kStrip + i * kCardStep), unit * kStrip);
        painter.scale(cardScale, cardScale);
        paintCardFace(painter, kFan[size_t(i)].card);
        painter.restore();
    }
    painter.end();
    // The ground is opaque, so no pixel is transparent and dropping the alpha channel loses
    // nothing.
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace cardgen
