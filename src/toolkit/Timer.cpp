#include "Timer.h"

#include "Services.h"

namespace toolkit {

TTimer::TTimer(Services& services, int intervalMs, QObject* parent)
    : QObject(parent), services_(services) {
    timer_.setInterval(intervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Fire(); });
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled && services_.TimersRun())
        timer_.start();
    else
        timer_.stop();
}

void TTimer::Fire() {
    if (enabled_ && OnTimer)
        OnTimer();
}

} // namespace toolkit
