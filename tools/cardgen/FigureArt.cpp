#include "FigureArt.h"

#include "CardColours.h"
#include "FigureGeometry.h"
#include "FigureHalves.h"
#include "SuitPaths.h"

#include <QPainter>

namespace cardgen {

namespace {

void paintHalf(QPainter& painter, CardId card, const FigureStyle& style) {
    painter.save();
    painter.setClipRect(QRectF(kFigurePanel.left(), kFigurePanel.top(), kFigurePanel.width(),
                               kFigureMiddle - kFigurePanel.top()),
                        Qt::IntersectClip);
    switch (card.rank) {
    case kKing:
        paintKingHalf(painter, style);
        break;
    case kJack:
        paintJackHalf(painter, style);
        break;
    default:
        paintQueenHalf(painter, style);
        break;
    }
    // The small suit symbol stands on the side away from what the figure holds.
    const qreal symbolX = card.rank == kKing ? 27.5 : 72.5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.robe);
    painter.drawPath(suitPath(card.suit, QPointF(symbolX, 20.5), 8));
    painter.restore();
}

void paintDivider(QPainter& painter, const FigureStyle& style) {
    painter.setPen(QPen(style.line, 0.8));
    painter.drawLine(QPointF(kFigurePanel.left(), kFigureMiddle),
                     QPointF(kFigurePanel.right(), kFigureMiddle));
    painter.setPen(QPen(style.gold, 0.6));
    painter.drawLine(QPointF(kFigurePanel.left(), kFigureMiddle),
                     QPointF(kFigurePanel.right(), kFigureMiddle));
}

} // namespace

void paintFigureCard(QPainter& painter, CardId card) {
    const FigureStyle style = figureStyle(card.suit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colours::panel));
    painter.drawRect(kFigurePanel);
    paintHalf(painter, card, style);
    painter.save();
    painter.translate(kFigureAxis * 2, kFigureMiddle * 2);
    painter.rotate(180);
    paintHalf(painter, card, style);
    painter.restore();
    paintDivider(painter, style);
    painter.setPen(QPen(style.robe, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(kFigurePanel);
}

} // namespace cardgen
