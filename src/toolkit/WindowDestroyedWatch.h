#pragma once

#include <QAbstractNativeEventFilter>
#include <QtGlobal>
#include <functional>

namespace toolkit {

// Watches the X server's notices for the destruction of one window, which happens when
// another program destroys it (xdotool windowclose, xkill -id): a game without its window
// must not run on. Other platforms send no such notice and are not watched.
class WindowDestroyedWatch : public QAbstractNativeEventFilter {
public:
    WindowDestroyedWatch(quintptr windowId, std::function<void()> onDestroyed);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    quintptr windowId_;
    std::function<void()> onDestroyed_;
};

} // namespace toolkit
