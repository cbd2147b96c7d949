/*
 * Draws a court card as one half figure painted twice, the second time turned half a turn about
 * the centre of the panel. The panel is filled first, then come the two clipped halves and the
 * sash over their seam, and the frame goes on last so that it lies over the figure's edges.
 * Mirroring, turning and clipping are kept between save and restore, so the frame and the caller
 * get the transform back as it was.
 */
#include "FigureArt.h"

#include "CardColours.h"
#include "CourtDesign.h"
#include "FigureGeometry.h"
#include "FigureHalves.h"
#include "FigureParts.h"
#include "SuitPaths.h"

#include <QPainter>

namespace cardgen {

namespace {

void paintFigure(QPainter& painter, int rank, const FigureStyle& style, Held held) {
    switch (rank) {
    case kKing:
        return paintKingHalf(painter, style, held);
    case kJack:
        return paintJackHalf(painter, style, held);
    default:
        return paintQueenHalf(painter, style, held);
    }
}

void paintHalf(QPainter& painter, CardId card, const FigureStyle& style, Held held) {
    painter.save();
    painter.setClipPath(upperHalfArea(), Qt::IntersectClip);
    paintFigure(painter, card.rank, style, held);
    // The small suit symbol stands in the corner away from what the figure holds.
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.emblem);
    painter.drawPath(suitPath(card.suit, QPointF(27.5, 20.5), 8));
    painter.restore();
}

// A sash across the body hides where the two halves meet.
void paintSash(QPainter& painter, const FigureStyle& style) {
    const QPointF left(kFigurePanel.left(), kFigureCentre.y() + kSeamRise);
    const QPointF right(kFigurePanel.right(), kFigureCentre.y() - kSeamRise);
    paintPart(painter, bandPath(left, right, kSashWidth), style.gold, style);
    paintDots(painter, left + (right - left) * 0.1, right + (left - right) * 0.1, 7, 0.9,
              style.accent);
}

void paintBothHalves(QPainter& painter, CardId card, const FigureStyle& style) {
    const CourtDesign design = courtDesign(card);
    if (design.mirrored) {
        // Maps x to 100 - x, so the suit symbol at 27.5 moves to 72.5. The seam and the sash are
        // drawn under the same transform and so lean the other way too.
        painter.translate(kFigureAxis * 2, 0);
        painter.scale(-1, 1);
    }
    paintHalf(painter, card, style, design.held);
    painter.save();
    // Together these map (x, y) to (100 - x, 136 - y): before any mirroring, the symbol at (27.5,
    // 20.5) lands at (72.5, 115.5).
    painter.translate(kFigureCentre * 2);
    painter.rotate(180);
    paintHalf(painter, card, style, design.held);
    painter.restore();
    painter.save();
    painter.setClipRect(kFigurePanel, Qt::IntersectClip);
    paintSash(painter, style);
    painter.restore();
}

} // namespace

void paintFigureCard(QPainter& painter, CardId card) {
    const FigureStyle style = figureStyle(card.suit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colours::panel));
    painter.drawRect(kFigurePanel);
    painter.save();
    paintBothHalves(painter, card, style);
    painter.restore();
    painter.setPen(QPen(style.emblem, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(kFigurePanel);
}

} // namespace cardgen
