#include "DemoPlay.h"

#include "ShortestWins.h"
#include "VerdictWatch.h"
#include "model/GameController.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {

constexpr int DemoInterval = 200; // between two moves, when a click or key may stop it

} // namespace

DemoPlay::DemoPlay(model::GameController& controller, ShortestWins& wins, VerdictWatch& verdict,
                   toolkit::Services& services, std::function<void()> changed)
    : controller_(controller), wins_(wins), verdict_(verdict), changed_(std::move(changed)),
      timer_(services, DemoInterval) {
    timer_.OnTimer = [this] { Step(); };
}

DemoPlay::~DemoPlay() {
    Stop();
}

void DemoPlay::Start() {
    wins_.Find([this](const std::vector<solver::Move>& moves) {
        if (moves.empty()) {
            verdict_.ShowNote(QStringLiteral("Bez wyjścia: nie ma czego pokazać"));
            return;
        }
        moves_.assign(moves.rbegin(), moves.rend());
        qApp->installEventFilter(this);
        timer_.SetEnabled(true);
    });
}

void DemoPlay::Stop() {
    moves_.clear();
    timer_.SetEnabled(false);
    if (!swallowingInput_)
        qApp->removeEventFilter(this);
}

// Each move as if dragged: taken off its pile and placed, recorded, shown, glided.
void DemoPlay::Step() {
    const model::Table& table = controller_.table();
    if (moves_.empty() || !table.InputEnabled() || table.Dragging()) {
        Stop();
        return;
    }
    const solver::Move move = moves_.back();
    moves_.pop_back();
    controller_.Move(move.from, move.to);
    changed_();
    if (moves_.empty())
        Stop();
}

// Any click or key stops the demo, and does nothing else: the key press that follows its
// shortcut check is swallowed too, so the filter goes only once this event is over.
bool DemoPlay::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        event->accept();
        if (!swallowingInput_) {
            swallowingInput_ = true;
            moves_.clear();
            timer_.SetEnabled(false);
            QTimer::singleShot(0, this, [this] {
                swallowingInput_ = false;
                if (!Running())
                    qApp->removeEventFilter(this);
            });
        }
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
