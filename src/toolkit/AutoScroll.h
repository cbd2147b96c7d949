#pragma once

#include "Timer.h"

class QWidget;

namespace toolkit {

class ClientArea;
class TControl;
class ScrollView;
class Services;

// Scrolls the view while the pointer holds a control near an edge of the view (or past
// it), so that a card can be carried to a part of the table that lies out of sight. Its
// timer runs only while there is somewhere to scroll to; it goes no farther than the other
// controls reach, so a held card cannot pull the view on for ever.
class AutoScroll {
public:
    AutoScroll(Services& services, ScrollView& view, ClientArea& client);

    // The pointer moved while `held` holds the capture.
    void Follow(const TControl* held);
    void Stop();
    TTimer& Timer() { return timer_; }

    static constexpr int EdgeZone = 24; // pixels inside each edge of the view
    static constexpr int IntervalMs = 20;

private:
    // How far to scroll now, from where the pointer lies.
    QPoint Step() const;
    void Tick();

    Services& services_;
    ScrollView& view_;
    ClientArea& client_;
    TTimer timer_;
    const TControl* held_ = nullptr;
};

} // namespace toolkit
