#pragma once

#include "DemoPlay.h"
#include "HintFlash.h"
#include "ShortestWins.h"
#include "VerdictWatch.h"
#include "WayBack.h"

#include <functional>

class QLabel;
class QWidget;
class TableControls;

namespace model {
class GameController;
}
namespace toolkit {
class Services;
}

// The help the solver gives the player, each part worked out away from the window's
// thread so the window never waits: the verdict on the table in view, the hint, the way
// back to the last table that could still be won, and the demo that plays a shortest win.
class Assistant {
public:
    // The demo plays through `controller`; the hint flashes over `controls`, the cards and
    // piles on `client`. `undo` takes one move back as "Cofnij" does.
    Assistant(model::GameController& controller, const TableControls& controls, QLabel* verdict,
              QLabel* note, QWidget* client, toolkit::Services& services,
              std::function<void()> undo);

    // After a landing, an undo or a deal: the verdict is worked out again.
    void TableChanged() { verdict_.TableChanged(); }
    void SetVerdictShown(bool shown) { verdict_.SetShown(shown); }
    bool VerdictShown() const { return verdict_.Shown(); }
    VerdictWatch& verdict() { return verdict_; }

    void Hint() { hint_.Hint(); }
    void WayBack() { wayBack_.Go(); }
    void Demo() { demo_.Start(); }
    void StopDemo() { demo_.Stop(); }
    bool DemoRunning() const { return demo_.Running(); }

    toolkit::TTimer& FlashTimer() { return hint_.Timer(); }
    // The hint is shown: the move from -> to.
    void OnHint(std::function<void(int from, int to)> heard) { hint_.OnFlash = std::move(heard); }
    toolkit::TTimer& DemoTimer() { return demo_.Timer(); }

private:
    // Each part only uses those above it, and goes before them.
    VerdictWatch verdict_;
    ShortestWins wins_;
    HintFlash hint_;
    ::WayBack wayBack_;
    DemoPlay demo_;
};
