/*
 * Runs each card through palette reduction, encoding and decoding, so the sheet shows what
 * survives in the written bytes and not the first drawing, and places the decoded pictures on a
 * green ground.
 */
#include "ContactSheet.h"

#include "CardPainter.h"
#include "CardPicture.h"
#include "DibWriter.h"
#include "toolkit/Dib.h"

#include <QPainter>

namespace cardgen {

namespace {

constexpr int kGap = 8;
constexpr int kColumns = 13;
constexpr int kRows = 4;

// Ranks count from 1, so rank 3 of suit 1 starts at x = 8 + 2 * 108 = 224 and y = 8 + 1 * 144 =
// 152.
QPoint cellOrigin(CardId card) {
    const int row = int(card.suit);
    const int column = card.rank - 1;
    return {kGap + column * (kCardWidth + kGap), kGap + row * (kCardHeight + kGap)};
}

} // namespace

QImage contactSheet(QString* error) {
    QImage sheet(kGap + kColumns * (kCardWidth + kGap), kGap + kRows * (kCardHeight + kGap),
                 QImage::Format_RGB32);
    sheet.fill(QColor(0, 128, 0));
    QPainter painter(&sheet);
    for (CardId card : fullDeck()) {
        const toolkit::DibResult decoded =
            toolkit::DecodeDib(encodeDib(indexedCard(card, 1)), QSize(kCardWidth, kCardHeight));
        if (!decoded.ok()) {
            *error = resourceName(card) + QStringLiteral(": ") + decoded.error;
            return {};
        }
        painter.drawImage(cellOrigin(card), decoded.image);
    }
    return sheet;
}

} // namespace cardgen
