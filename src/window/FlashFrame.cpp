#include "FlashFrame.h"

#include <QPainter>

namespace {
constexpr int Thickness = 4;
}

FlashFrame::FlashFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void FlashFrame::Cover(const QRect& rect) {
    setGeometry(rect.adjusted(-Thickness, -Thickness, Thickness, Thickness));
    raise();
}

// Yellow between two dark lines, so that it shows on any table colour and on any card.
void FlashFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    painter.setPen(QColor(255, 220, 0));
    for (int i = 1; i < Thickness - 1; ++i)
        painter.drawRect(outer.adjusted(i, i, -i, -i));
    painter.setPen(QColor(40, 40, 40));
    painter.drawRect(outer);
    painter.drawRect(outer.adjusted(Thickness - 1, Thickness - 1, 1 - Thickness, 1 - Thickness));
}
