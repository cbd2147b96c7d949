/*
 * Routes accessibility events to one listener held in a function-local static, made on first use
 * and shared by the three functions below; while it is empty, QAccessible answers and receives
 * instead.
 */
#include "Accessibility.h"

namespace toolkit {

namespace {

AccessibilityListener& Listener() {
    static AccessibilityListener listener;
    return listener;
}

} // namespace

bool AccessibilityActive() {
    return Listener() || QAccessible::isActive();
}

void SendAccessibilityEvent(QObject* object, QAccessible::Event what) {
    QAccessibleEvent event(object, what);
    if (Listener())
        Listener()(event);
    else
        QAccessible::updateAccessibility(&event);
}

void ListenToAccessibility(AccessibilityListener listener) {
    Listener() = std::move(listener);
}

} // namespace toolkit
