#pragma once

#include <QElapsedTimer>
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
    int Interval() const { return interval_; }

    // A held timer keeps its enabled switch but does not tick on its own (what it animates
    // is not on the screen); let go, it goes on from where it stopped.
    void SetHeld(bool held);
    bool Held() const { return held_; }
    // True while the timer ticks on its own.
    bool Running() const { return timer_.isActive(); }

    // Wakes once every `ticks` intervals and ticks as many times as intervals have passed
    // (`ticks`, or a few more after a late wake-up): the same ticks in the same time, with
    // one wake-up (and one repaint) where there were `ticks`.
    void SetTicksPerWake(int ticks);

    // One tick now, if the timer is enabled (tests drive the game's timers with this).
    void Fire();

    std::function<void()> OnTimer;

private:
    void Wake();
    void StartOrStop();
    qint64 IntervalNs() const;

    Services& services_;
    QTimer timer_;
    QElapsedTimer clock_; // since the timer last started
    qint64 nextTickNs_ = 0;
    int interval_;
    int ticksPerWake_ = 1;
    bool enabled_ = false;
    bool held_ = false;
};

} // namespace toolkit
