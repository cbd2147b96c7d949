#include "Shape.h"

#include "ClientArea.h"

#include <QPainter>

namespace toolkit {

TShape::TShape(ClientArea* parent) : TControl(parent) {}

void TShape::SetPenColor(TColor color) {
    if (penColor_ != color) {
        penColor_ = color;
        update();
    }
}

void TShape::SetBrushColor(TColor color) {
    if (brushColor_ != color) {
        brushColor_ = color;
        update();
    }
}

void TShape::SetBrushStyle(BrushStyle style) {
    if (brushStyle_ != style) {
        brushStyle_ = style;
        // A solid shape hides what lies beneath; a hatched one lets it through.
        SetOpaque(style == BrushStyle::Solid);
        update();
    }
}

// Qt hands a fill of more than about a hundred rows to helper threads and waits for them;
// drawn in bands of 64 rows, the shape stays on this thread, with the same pixels.
void TShape::Paint(QPainter& painter, const QRect& area) const {
    constexpr int BandRows = 64;
    const Qt::BrushStyle pattern =
        brushStyle_ == BrushStyle::Solid ? Qt::SolidPattern : Qt::DiagCrossPattern;
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(QPen(ToQColor(penColor_), 1));
    painter.setBrush(QBrush(ToQColor(brushColor_), pattern));
    const QRect shown = area & rect();
    for (int top = shown.top(); top <= shown.bottom(); top += BandRows) {
        painter.save();
        painter.setClipRect(QRect(shown.left(), top, shown.width(), BandRows), Qt::IntersectClip);
        painter.drawRect(0, 0, Width() - 1, Height() - 1);
        painter.restore();
    }
}

} // namespace toolkit
