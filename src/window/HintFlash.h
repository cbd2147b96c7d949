#pragma once

#include <functional>

#include "toolkit/Timer.h"

class FlashFrame;
class QWidget;
class ShortestWins;
class TableControls;
class VerdictWatch;

namespace solver {
struct Move;
}
namespace toolkit {
class Services;
}

// The hint: the card to move and the pile it goes to flash a few times, the first move of
// a shortest win. A lost table has no hint: the verdict's place says so.
class HintFlash {
public:
    // `controls` are the cards and piles on `client`.
    HintFlash(const TableControls& controls, QWidget* client, ShortestWins& wins,
              VerdictWatch& verdict, toolkit::Services& services);

    void Hint();
    toolkit::TTimer& Timer() { return timer_; }
    std::function<void(int from, int to)> OnFlash; // the hint is shown: move from -> to

private:
    void Flash(const solver::Move& move);
    void Tick();

    const TableControls& controls_;
    ShortestWins& wins_;
    VerdictWatch& verdict_;
    FlashFrame* cardFrame_;
    FlashFrame* pileFrame_;
    toolkit::TTimer timer_;
    int ticks_ = 0;
};
