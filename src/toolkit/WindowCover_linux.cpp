#include "WindowCover.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QWindow>
#include <xcb/xcb.h>

namespace toolkit {

// Qt does not ask the X server whether a window is covered: the window is asked to be told
// (VisibilityNotify) beside what Qt already asks for, and the answer is read from the
// events Qt receives. A compositing manager lets every window draw off screen, and the
// server then never calls one covered.
struct WindowCover::System final : QAbstractNativeEventFilter {
    std::function<void()> changed;
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    bool covered = false;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY)
            return false;
        const auto* notify = static_cast<const xcb_visibility_notify_event_t*>(message);
        if (notify->window != window)
            return false;
        const bool now = notify->state == XCB_VISIBILITY_FULLY_OBSCURED;
        if (now != covered) {
            covered = now;
            changed();
        }
        return false;
    }
};

WindowCover::WindowCover(std::function<void()> changed) : system_(std::make_unique<System>()) {
    system_->changed = std::move(changed);
}

WindowCover::~WindowCover() {
    if (system_->connection)
        if (auto* dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->removeNativeEventFilter(system_.get());
}

void WindowCover::Watch(QWindow& window) {
    // The offscreen platform answers for X too, with no connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !connection)
        return; // not on an X server
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_get_window_attributes_cookie_t cookie = xcb_get_window_attributes(connection, id);
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(connection, cookie, nullptr);
    if (!attributes)
        return;
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    free(attributes);
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    if (!system_->connection)
        QAbstractEventDispatcher::instance()->installNativeEventFilter(system_.get());
    system_->connection = connection;
    system_->window = id;
    system_->covered = false;
}

bool WindowCover::Covered() const {
    return system_->covered;
}

} // namespace toolkit
