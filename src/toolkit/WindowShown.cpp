#include "WindowShown.h"

#include "WindowCover.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace toolkit {

WindowShown::WindowShown(QWidget& window)
    : window_(window), cover_(std::make_unique<WindowCover>([this] { Recheck(); })) {
    window_.installEventFilter(this);
    WatchNativeWindow();
}

WindowShown::~WindowShown() = default;

// The native window exists from the first show on; it is made anew when the window's
// kind changes.
void WindowShown::WatchNativeWindow() {
    QWindow* native = window_.windowHandle();
    if (native == native_)
        return;
    if (native_)
        native_->removeEventFilter(this);
    native_ = native;
    coverWatched_ = false;
    if (native_)
        native_->installEventFilter(this);
}

bool WindowShown::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::Expose:
        if (watched == &window_)
            WatchNativeWindow();
        // Asked once the window is on the screen: the question waits for the server's
        // answer, which the window's first appearance need not wait for.
        if (watched == native_ && event->type() == QEvent::Expose && !coverWatched_) {
            cover_->Watch(*native_);
            coverWatched_ = true;
        }
        Recheck();
        break;
    default:
        break;
    }
    return false;
}

// Minimized counts on its own: some systems (and the offscreen platform) leave a minimized
// window exposed.
void WindowShown::Recheck() {
    const bool shown = window_.isVisible() && !window_.isMinimized() && native_ &&
                       native_->isExposed() && !cover_->Covered();
    if (shown == shown_)
        return;
    shown_ = shown;
    if (OnChanged)
        OnChanged(shown);
}

} // namespace toolkit
