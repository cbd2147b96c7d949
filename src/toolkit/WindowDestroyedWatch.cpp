#include "WindowDestroyedWatch.h"

#include <QByteArray>
#include <cstdint>
#include <cstring>

namespace toolkit {

namespace {

// The leading bytes of an X "destroy notify" event as the xcb library hands it over. One
// that another client merely sent (its code has the high bit set) destroyed nothing.
struct DestroyNotify {
    std::uint8_t responseType;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
};

constexpr std::uint8_t DestroyNotifyCode = 17;

} // namespace

WindowDestroyedWatch::WindowDestroyedWatch(quintptr windowId, std::function<void()> onDestroyed)
    : windowId_(windowId), onDestroyed_(std::move(onDestroyed)) {}

bool WindowDestroyedWatch::nativeEventFilter(const QByteArray& eventType, void* message,
                                             qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    DestroyNotify notice;
    std::memcpy(&notice, message, sizeof notice);
    if (notice.responseType == DestroyNotifyCode && notice.window == windowId_ && onDestroyed_)
        onDestroyed_();
    return false;
}

} // namespace toolkit
