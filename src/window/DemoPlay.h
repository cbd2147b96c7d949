#pragma once

#include "solver/Position.h"
#include "toolkit/Timer.h"

#include <QObject>
#include <functional>
#include <vector>

class ShortestWins;
class VerdictWatch;

namespace model {
class GameController;
}
namespace toolkit {
class Services;
}

// The demo: the game plays a shortest win, one move at a time, each as if dragged. Any
// click or key stops it and does nothing else. A lost table has no demo: the verdict's
// place says so.
class DemoPlay : public QObject {
public:
    // The demo makes its moves through `controller`; `changed` is told after each.
    DemoPlay(model::GameController& controller, ShortestWins& wins, VerdictWatch& verdict,
             toolkit::Services& services, std::function<void()> changed);
    ~DemoPlay() override;

    void Start();
    void Stop();
    bool Running() const { return !moves_.empty(); }
    toolkit::TTimer& Timer() { return timer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Step();

    model::GameController& controller_;
    ShortestWins& wins_;
    VerdictWatch& verdict_;
    std::function<void()> changed_;
    toolkit::TTimer timer_;
    std::vector<solver::Move> moves_; // the next move at the back
    bool swallowingInput_ = false;    // the rest of the click or key that stopped the demo
};
