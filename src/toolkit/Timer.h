#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace toolkit {

class Services;

// A periodic timer with an interval, an enabled switch and a tick handler. When the
// services say timers do not run on their own, it ticks only when Fire() is called.
class TTimer : public QObject {
public:
    TTimer(Services& services, int intervalMs, QObject* parent = nullptr);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return timer_.interval(); }

    // One tick now, if the timer is enabled (tests drive the game's timers with this).
    void Fire();

    std::function<void()> OnTimer;

private:
    Services& services_;
    QTimer timer_;
    bool enabled_ = false;
};

} // namespace toolkit
