#pragma once

#include "SolverThread.h"
#include "solver/Position.h"
#include "toolkit/Timer.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class FlashFrame;
class Game;
class QLabel;

namespace toolkit {
class Services;
}

// The help the solver gives the player, worked out on threads of its own so the window
// never waits: the verdict on the table in view ("Do wygrania", "Bez wyjścia od ruchu 12"),
// the hint, the way back to the last table that could still be won, and the demo that
// plays a shortest win.
class Assistant : public QObject {
public:
    // `undo` takes one move back as "Cofnij" does.
    Assistant(Game& game, QLabel* verdict, QWidget* client, toolkit::Services& services,
              std::function<void()> undo);
    ~Assistant() override;

    // After a landing, an undo or a deal: the verdict is worked out again.
    void TableChanged();
    void SetVerdictShown(bool shown);
    bool VerdictShown() const { return verdictShown_; }

    void Hint();
    void WayBack();
    void Demo();
    void StopDemo();
    bool DemoRunning() const { return !demoMoves_.empty(); }

    toolkit::TTimer& FlashTimer() { return flashTimer_; }
    std::function<void(int from, int to)> OnHint; // the hint is shown: move from -> to
    toolkit::TTimer& DemoTimer() { return demoTimer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Verdicts = std::vector<std::optional<solver::Verdict>>;
    void RefreshVerdict();
    void VerdictsFound(unsigned serial, const std::vector<std::string>& keys,
                       const Verdicts& verdicts);
    void ShowVerdict(const Verdicts& verdicts);
    std::optional<int> LastWinnable(const Verdicts& verdicts) const;
    void GoBackTo(int moveCount);
    void WithShortestWin(std::function<void(const std::vector<solver::Move>&)> use);
    void ShowLost();
    void Flash(const solver::Move& move);
    void FlashTick();
    void DemoStep();

    Game& game_;
    QPointer<QLabel> verdict_;
    std::function<void()> undo_;
    SolverThread verdictThread_;
    SolverThread requestThread_;
    std::unordered_map<std::string, solver::Verdict> known_;
    std::unordered_map<std::string, std::vector<solver::Move>> wins_;
    Verdicts shownVerdicts_;
    unsigned serial_ = 0;
    unsigned requestSerial_ = 0;
    bool refreshPending_ = false;
    bool verdictShown_ = true;
    bool wayBackWaiting_ = false;
    FlashFrame* cardFrame_;
    FlashFrame* pileFrame_;
    toolkit::TTimer flashTimer_;
    int flashTicks_ = 0;
    toolkit::TTimer demoTimer_;
    std::vector<solver::Move> demoMoves_;
    bool swallowingInput_ = false; // the rest of the click or key that stopped the demo
};
