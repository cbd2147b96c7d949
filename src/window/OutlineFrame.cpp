/*
 * Draws a hollow frame around a rectangle given in the parent's coordinates.
 */
#include "OutlineFrame.h"

#include <QPainter>

OutlineFrame::OutlineFrame(QWidget* parent, int thickness, QColor fill, QColor edge)
    : QWidget(parent), thickness_(thickness), fill_(fill), edge_(edge) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void OutlineFrame::Surround(const QRect& rect) {
    setGeometry(rect.adjusted(-thickness_, -thickness_, thickness_, thickness_));
    raise();
}

void OutlineFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // drawRect with a one-pixel pen covers one pixel more than the width and height given.
    const QRect outer = rect().adjusted(0, 0, -1, -1);
    painter.setPen(fill_);
    // With a thickness of 5, fill takes rings 1 to 3 and edge takes rings 0 and 4.
    for (int i = 1; i < thickness_ - 1; ++i)
        painter.drawRect(outer.adjusted(i, i, -i, -i));
    painter.setPen(edge_);
    painter.drawRect(outer);
    painter.drawRect(
        outer.adjusted(thickness_ - 1, thickness_ - 1, 1 - thickness_, 1 - thickness_));
}
