#include "ClientArea.h"

#include <QChildEvent>
#include <QMetaObject>
#include <QMoveEvent>

namespace toolkit {

ClientArea::ClientArea() {
    setBackgroundRole(QPalette::Window);
}

void ClientArea::childEvent(QChildEvent* event) {
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    if (event->added() || event->removed())
        ScheduleExtentUpdate();
    QWidget::childEvent(event);
}

bool ClientArea::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
        if (MoveMayChangeExtent(static_cast<QWidget*>(watched),
                                static_cast<QMoveEvent*>(event)->oldPos()))
            ScheduleExtentUpdate();
        break;
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        ScheduleExtentUpdate();
        break;
    default:
        break;
    }
    return false;
}

// A control that moves within the extent and did not reach its right or bottom edge before
// leaves the extent as it is: a card gliding over the table costs no update per step.
bool ClientArea::MoveMayChangeExtent(const QWidget* control, QPoint oldPos) const {
    const QSize extent = minimumSize();
    const auto inside = [&extent](QPoint topLeft, QSize size) {
        return topLeft.x() + size.width() < extent.width() &&
               topLeft.y() + size.height() < extent.height();
    };
    return !inside(control->pos(), control->size()) || !inside(oldPos, control->size());
}

// Many controls move at once during a deal; one update after them is enough.
void ClientArea::ScheduleExtentUpdate() {
    if (updatePending_)
        return;
    updatePending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { UpdateExtent(); }, Qt::QueuedConnection);
}

QSize ClientArea::ExtentWithout(const QWidget* leftOut) const {
    int right = 0;
    int bottom = 0;
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget->isHidden() || widget == leftOut)
            continue;
        right = std::max(right, widget->x() + widget->width());
        bottom = std::max(bottom, widget->y() + widget->height());
    }
    return {right, bottom};
}

void ClientArea::UpdateExtent() {
    updatePending_ = false;
    const QSize extent = ExtentWithout(nullptr);
    if (extent == minimumSize())
        return;
    setMinimumSize(extent);
    if (OnExtentChanged)
        OnExtentChanged();
}

} // namespace toolkit
