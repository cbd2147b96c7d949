/*
 * Draws a label's text shortened to the width at hand while QLabel keeps the full string. Painting
 * and the tooltip both ask ShownText, which works the text out afresh, so they agree on whether
 * anything is cut.
 */
#include "ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

namespace toolkit {

// A zero width lets a layout squeeze the label completely; the height stays QLabel's.
QSize ElidedLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

// With no room even for "…", nothing.
QString ElidedLabel::ShownText() const {
    const int room = contentsRect().width();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, std::max(room, 0));
    return fontMetrics().horizontalAdvance(shown) <= room ? shown : QString();
}

bool ElidedLabel::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && ShownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}

} // namespace toolkit
