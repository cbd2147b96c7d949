#pragma once

#include <QPoint>
#include <cstdint>

namespace toolkit {

class PointerTracker;

// Everything the game waits on or draws from the outside world: pauses, random numbers,
// the pointer's screen position and whether timers tick by themselves. The shipped game
// uses RealServices; tests substitute their own to run the real game code fast and
// deterministically.
class Services {
public:
    Services();
    virtual ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    virtual void Sleep(int milliseconds) = 0;
    // A uniform random integer in 0 .. range - 1.
    virtual int Random(int range) = 0;
    // A fresh number for a deal, 1 .. 4294967295, drawn from a source seeded by the clock.
    virtual std::uint32_t NewDealNumber() = 0;
    // True when timers tick on their own; false when a test fires them by hand.
    virtual bool TimersRun() const = 0;

    // The pointer's position on the screen, as the last mouse event reported it.
    QPoint CursorPos() const;

private:
    PointerTracker* pointer_;
};

} // namespace toolkit
