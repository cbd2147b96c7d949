#include "ScrollView.h"

#include "ClientArea.h"

#include <QScrollBar>
#include <algorithm>

namespace toolkit {

ScrollView::ScrollView(QWidget* parent, ClientArea* client)
    : QAbstractScrollArea(parent), client_(client) {
    setFrameShape(QFrame::NoFrame);
    viewport()->setBackgroundRole(QPalette::Window);
    client_->setParent(viewport());
    client_->OnExtentChanged = [this] { UpdateRanges(); };
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()})
        bar->setSingleStep(20);
    UpdateRanges();
}

void ScrollView::SetHiddenTop(int height) {
    hiddenTop_ = height;
    UpdateRanges();
}

QPoint ScrollView::Offset() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

QPoint ScrollView::MaximumOffsetFor(QSize extent) const {
    const QSize view = viewport()->size();
    return {std::max(0, extent.width() - view.width()),
            std::max(0, extent.height() - hiddenTop_ - view.height())};
}

void ScrollView::ScrollBy(QPoint step) {
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + step.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + step.y());
}

namespace {

// The new start of a view [start, start + length) along one axis that shows [low, high).
int Reach(int start, int length, int low, int high) {
    if (high - low > length || low < start)
        return low;
    if (high > start + length)
        return high - length;
    return start;
}

} // namespace

void ScrollView::EnsureVisible(const QRect& area) {
    const QPoint offset = Offset();
    const QSize view = viewport()->size();
    const int x = Reach(offset.x(), view.width(), area.left(), area.right() + 1);
    const int y = Reach(hiddenTop_ + offset.y(), view.height(), area.top(), area.bottom() + 1);
    ScrollBy({x - offset.x(), y - hiddenTop_ - offset.y()});
}

void ScrollView::scrollContentsBy(int dx, int dy) {
    PlaceClient();
    if (OnScrolled)
        OnScrolled({-dx, -dy});
}

void ScrollView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateRanges();
}

// Changing a range may show or hide a bar, which resizes the viewport and comes back here
// through resizeEvent until the ranges settle.
void ScrollView::UpdateRanges() {
    const QSize view = viewport()->size();
    const QPoint maximum = MaximumOffsetFor(client_->Extent());
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setRange(0, maximum.x());
    verticalScrollBar()->setRange(0, maximum.y());
    PlaceClient();
}

// The client covers at least the whole view, so its background fills what no control
// reaches.
void ScrollView::PlaceClient() {
    const QPoint offset = Offset();
    const QSize view = viewport()->size();
    const QSize extent = client_->Extent();
    client_->setGeometry(-offset.x(), -hiddenTop_ - offset.y(),
                         std::max(extent.width(), offset.x() + view.width()),
                         std::max(extent.height(), hiddenTop_ + offset.y() + view.height()));
}

} // namespace toolkit
