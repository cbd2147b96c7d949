#include "FocusFrame.h"

#include <QPainter>

FocusFrame::FocusFrame(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void FocusFrame::Surround(const QRect& pile) {
    setGeometry(pile.adjusted(-Thickness, -Thickness, Thickness, Thickness));
    raise();
}

void FocusFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    painter.setPen(Qt::white);
    for (int i = 1; i < Thickness - 1; ++i)
        painter.drawRect(outer.adjusted(i, i, -i, -i));
    painter.setPen(Qt::black);
    painter.drawRect(outer);
    painter.drawRect(outer.adjusted(Thickness - 1, Thickness - 1, 1 - Thickness, 1 - Thickness));
}
