/*
 * Remembers the last global mouse position by filtering the application's events, starting from
 * the cursor's place at construction.
 */
#include "PointerTracker.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>

namespace toolkit {

PointerTracker::PointerTracker() : position_(QCursor::pos()) {
    // Without an application object no filter is installed, and the position stays at its starting
    // value.
    if (auto* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

PointerTracker::~PointerTracker() {
    if (auto* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool PointerTracker::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        position_ = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        break;
    default:
        break;
    }
    // Events are only observed; returning true would keep them from their receivers.
    return false;
}

} // namespace toolkit
