#include "Timer.h"

#include "Services.h"

namespace toolkit {

TTimer::TTimer(Services& services, int intervalMs, QObject* parent)
    : QObject(parent), services_(services), interval_(intervalMs) {
    timer_.setInterval(intervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Wake(); });
}

void TTimer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    StartOrStop();
}

void TTimer::SetHeld(bool held) {
    if (held == held_)
        return;
    held_ = held;
    StartOrStop();
}

void TTimer::SetTicksPerWake(int ticks) {
    ticksPerWake_ = ticks;
    timer_.setInterval(interval_ * ticks);
}

void TTimer::StartOrStop() {
    if (enabled_ && !held_ && services_.TimersRun()) {
        timer_.start();
        clock_.start();
        nextTickNs_ = IntervalNs();
    } else {
        timer_.stop();
    }
}

// The ticks due by now, within half an interval, are made; a wake-up late by more than a
// whole round of ticks leaves the rest out, as a late single tick always did. A tick may end
// the run (the game changes phase): the ticks left of the wake-up lapse.
void TTimer::Wake() {
    if (ticksPerWake_ == 1) {
        Fire();
        return;
    }
    const qint64 due = clock_.nsecsElapsed() + IntervalNs() / 2;
    for (int k = 0; k < 2 * ticksPerWake_ && nextTickNs_ <= due && enabled_ && !held_; ++k) {
        Fire();
        nextTickNs_ += IntervalNs();
    }
    if (nextTickNs_ <= due)
        nextTickNs_ = due + IntervalNs() / 2;
}

qint64 TTimer::IntervalNs() const {
    return qint64(interval_) * 1'000'000;
}

void TTimer::Fire() {
    if (enabled_ && OnTimer)
        OnTimer();
}

} // namespace toolkit
