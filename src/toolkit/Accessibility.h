#pragma once

#include <QAccessible>
#include <functional>

namespace toolkit {

// Whether a screen reader (or another assistive program) listens to the window.
bool AccessibilityActive();

// Tells whoever listens that `what` happened to `object`; nothing while no one does.
void SendAccessibilityEvent(QObject* object, QAccessible::Event what);

// For tests, where no platform carries accessibility: while a listener is set, a screen
// reader counts as listening and every event goes to the listener instead. An empty one
// ends it.
using AccessibilityListener = std::function<void(QAccessibleEvent& event)>;
void ListenToAccessibility(AccessibilityListener listener);

} // namespace toolkit
