#include "Shape.h"

#include <QPainter>

namespace toolkit {

TShape::TShape(QWidget* parent) : TControl(parent) {}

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
        setAttribute(Qt::WA_OpaquePaintEvent, style == BrushStyle::Solid);
        update();
    }
}

void TShape::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const Qt::BrushStyle pattern =
        brushStyle_ == BrushStyle::Solid ? Qt::SolidPattern : Qt::DiagCrossPattern;
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(QPen(ToQColor(penColor_), 1));
    painter.setBrush(QBrush(ToQColor(brushColor_), pattern));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

} // namespace toolkit
