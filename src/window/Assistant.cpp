#include "Assistant.h"

#include "FlashFrame.h"
#include "SolverPositions.h"
#include "solver/PositionText.h"
#include "solver/Solver.h"
#include "table/Game.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int FlashTicks = 7; // on, off, on, off, on, off, on: about a second
constexpr int FlashInterval = 150;
constexpr int DemoInterval = 200; // between two moves, when a click or key may stop it

const QString WinnableText = QStringLiteral("Do wygrania");

QString LostText(std::optional<int> firstLosingMove) {
    if (!firstLosingMove)
        return QStringLiteral("Bez wyjścia");
    return QStringLiteral("Bez wyjścia od ruchu %1").arg(*firstLosingMove);
}

} // namespace

Assistant::Assistant(Game& game, QLabel* verdict, QWidget* client, toolkit::Services& services,
                     std::function<void()> undo)
    : game_(game), verdict_(verdict), undo_(std::move(undo)), cardFrame_(new FlashFrame(client)),
      pileFrame_(new FlashFrame(client)), flashTimer_(services, FlashInterval),
      demoTimer_(services, DemoInterval) {
    flashTimer_.OnTimer = [this] { FlashTick(); };
    demoTimer_.OnTimer = [this] { DemoStep(); };
}

Assistant::~Assistant() {
    StopDemo();
}

void Assistant::TableChanged() {
    if (refreshPending_)
        return;
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        refreshPending_ = false;
        RefreshVerdict();
    });
}

void Assistant::SetVerdictShown(bool shown) {
    verdictShown_ = shown;
    if (verdict_)
        verdict_->setVisible(shown);
}

// The verdicts on the tables "Cofnij" leads back through, newest first, until one can be
// won: those already known are taken from what was worked out before.
void Assistant::RefreshVerdict() {
    ++serial_;
    verdictThread_.CancelAll();
    shownVerdicts_.clear();
    if (!game_.InputEnabled()) {
        if (verdict_)
            verdict_->clear();
        return;
    }
    const std::vector<solver::Position> positions = PositionsAfterEachMove(game_.model());
    std::vector<std::string> keys;
    Verdicts verdicts;
    for (const solver::Position& position : positions) {
        keys.push_back(solver::FormatPosition(position));
        const auto found = known_.find(keys.back());
        verdicts.push_back(found == known_.end() ? std::nullopt : std::optional(found->second));
    }
    const unsigned serial = serial_;
    verdictThread_.Run(
        [this, serial, positions, keys, verdicts](const std::atomic<bool>& cancel) mutable {
            for (std::size_t k = positions.size(); k-- > 0;) {
                if (!verdicts[k])
                    verdicts[k] = solver::Decide(positions[k], cancel);
                if (*verdicts[k] == solver::Verdict::Cancelled)
                    return;
                if (*verdicts[k] == solver::Verdict::Winnable)
                    break;
            }
            QMetaObject::invokeMethod(
                this, [this, serial, keys, verdicts] { VerdictsFound(serial, keys, verdicts); },
                Qt::QueuedConnection);
        });
}

void Assistant::VerdictsFound(unsigned serial, const std::vector<std::string>& keys,
                              const Verdicts& verdicts) {
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (verdicts[k])
            known_[keys[k]] = *verdicts[k];
    if (serial != serial_)
        return;
    shownVerdicts_ = verdicts;
    ShowVerdict(verdicts);
    if (wayBackWaiting_) {
        wayBackWaiting_ = false;
        WayBack();
    }
}

// Element k is the verdict on the table after move k; the last is the table in view.
void Assistant::ShowVerdict(const Verdicts& verdicts) {
    if (!verdict_)
        return;
    if (verdicts.back() == solver::Verdict::Winnable) {
        verdict_->setText(WinnableText);
        return;
    }
    const std::optional<int> lastWinnable = LastWinnable(verdicts);
    verdict_->setText(LostText(lastWinnable ? std::optional(*lastWinnable + 1) : std::nullopt));
}

std::optional<int> Assistant::LastWinnable(const Verdicts& verdicts) const {
    for (std::size_t k = verdicts.size(); k-- > 0;)
        if (verdicts[k] == solver::Verdict::Winnable)
            return static_cast<int>(k);
    return std::nullopt;
}

void Assistant::WayBack() {
    if (!game_.InputEnabled())
        return;
    if (shownVerdicts_.empty()) { // still being worked out: go back once it is known
        wayBackWaiting_ = true;
        TableChanged();
        return;
    }
    if (const std::optional<int> target = LastWinnable(shownVerdicts_))
        GoBackTo(*target);
}

// One animated undo at a time, as "Cofnij" does them.
void Assistant::GoBackTo(int moveCount) {
    while (game_.InputEnabled() && game_.MoveCount() > moveCount) {
        const int before = game_.MoveCount();
        undo_();
        if (game_.MoveCount() >= before)
            break;
    }
}

void Assistant::WithShortestWin(std::function<void(const std::vector<solver::Move>&)> use) {
    if (!game_.InputEnabled())
        return;
    const solver::Position position = SolverPosition(game_.model());
    const std::string key = solver::FormatPosition(position);
    if (const auto found = wins_.find(key); found != wins_.end()) {
        use(found->second);
        return;
    }
    const unsigned serial = ++requestSerial_;
    requestThread_.Run([this, serial, position, key, use](const std::atomic<bool>& cancel) {
        const solver::Solution solution = solver::ShortestWin(position, cancel);
        if (solution.verdict == solver::Verdict::Cancelled)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, serial, key, use, solution] {
                known_[key] = solution.verdict;
                if (solution.verdict == solver::Verdict::Winnable)
                    wins_[key] = solution.moves;
                if (serial == requestSerial_ &&
                    key == solver::FormatPosition(SolverPosition(game_.model())))
                    use(solution.moves);
            },
            Qt::QueuedConnection);
    });
}

// A lost table has no hint and no demo: the verdict says so instead, shown even when hidden.
void Assistant::ShowLost() {
    if (verdict_)
        verdict_->show();
    RefreshVerdict();
}

void Assistant::Hint() {
    WithShortestWin([this](const std::vector<solver::Move>& moves) {
        if (moves.empty()) {
            ShowLost();
            return;
        }
        Flash(moves.front());
    });
}

void Assistant::Flash(const solver::Move& move) {
    const TKarta* card = game_.Piles()[move.from]->TopCard();
    if (!card)
        return;
    cardFrame_->Cover(card->geometry());
    pileFrame_->Cover(game_.Piles()[move.to]->geometry());
    flashTicks_ = 0;
    cardFrame_->show();
    pileFrame_->show();
    flashTimer_.SetEnabled(true);
    if (OnHint)
        OnHint(move.from, move.to);
}

void Assistant::FlashTick() {
    ++flashTicks_;
    const bool on = flashTicks_ % 2 == 0 && flashTicks_ < FlashTicks;
    cardFrame_->setVisible(on);
    pileFrame_->setVisible(on);
    if (flashTicks_ >= FlashTicks)
        flashTimer_.SetEnabled(false);
}

void Assistant::Demo() {
    WithShortestWin([this](const std::vector<solver::Move>& moves) {
        if (moves.empty()) {
            ShowLost();
            return;
        }
        demoMoves_.assign(moves.rbegin(), moves.rend()); // next move at the back
        qApp->installEventFilter(this);
        demoTimer_.SetEnabled(true);
    });
}

void Assistant::StopDemo() {
    demoMoves_.clear();
    demoTimer_.SetEnabled(false);
    if (!swallowingInput_)
        qApp->removeEventFilter(this);
}

// Each move as if dragged: taken off its pile and placed, recorded, shown, glided.
void Assistant::DemoStep() {
    if (demoMoves_.empty() || !game_.InputEnabled() || game_.model().Dragging()) {
        StopDemo();
        return;
    }
    const solver::Move move = demoMoves_.back();
    demoMoves_.pop_back();
    game_.controller().Move(move.from, move.to);
    if (demoMoves_.empty())
        StopDemo();
}

// Any click or key stops the demo, and does nothing else: the key press that follows its
// shortcut check is swallowed too, so the filter goes only once this event is over.
bool Assistant::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        event->accept();
        if (!swallowingInput_) {
            swallowingInput_ = true;
            demoMoves_.clear();
            demoTimer_.SetEnabled(false);
            QTimer::singleShot(0, this, [this] {
                swallowingInput_ = false;
                if (!DemoRunning())
                    qApp->removeEventFilter(this);
            });
        }
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
