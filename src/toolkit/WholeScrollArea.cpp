#include "WholeScrollArea.h"

#include <QScrollBar>
#include <QStyle>

namespace toolkit {

WholeScrollArea::WholeScrollArea(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
}

// The room for a vertical scroll bar is kept, so that one showing on a short screen does
// not also cost a horizontal one.
QSize WholeScrollArea::sizeHint() const {
    if (!widget())
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return widget()->sizeHint() + QSize(frame + bar, frame);
}

} // namespace toolkit
