/*
 * Works out whether the table in view can still be won and puts the answer in a label.
 * TableChanged queues a Refresh, which fills in the verdicts remembered in known_ and gives the
 * rest to Judge as work for the service. Found then stores the outcome, updates the label, tells
 * the listeners and lastly serves whoever waits in WhenKnown. Until Found has run, current_ is
 * empty, which is how WhenKnown tells an answer from work in progress.
 */
#include "VerdictWatch.h"

#include "QueuedPost.h"
#include "SolverPositions.h"
#include "model/Table.h"
#include "solver/PositionText.h"
#include "solver/Solver.h"

#include <QLabel>
#include <QTimer>

namespace {

constexpr int NoteMs = 3000;

// Judges the tables newest first until one can be won; stops with nothing when cancelled.
bool Judge(const std::vector<solver::Position>& positions, VerdictWatch::Verdicts& verdicts,
           const std::atomic<bool>& cancel) {
    // Tables older than the newest winnable one keep an empty verdict, unless it was remembered
    // from before.
    for (std::size_t k = positions.size(); k-- > 0;) {
        if (!verdicts[k])
            verdicts[k] = solver::Decide(positions[k], cancel);
        if (*verdicts[k] == solver::Verdict::Cancelled)
            return false;
        if (*verdicts[k] == solver::Verdict::Winnable)
            break;
    }
    return true;
}

} // namespace

VerdictWatch::VerdictWatch(const model::Table& table, QLabel* label, QLabel* noteLabel,
                           toolkit::Services& services)
    : table_(table), label_(label), noteLabel_(noteLabel), noteTimer_(services, NoteMs),
      service_(QueuedOn(this), WarnOfFailure()) {
    noteTimer_.OnTimer = [this] { EndBriefNote(); };
}

void VerdictWatch::TableChanged() {
    waiting_ = nullptr;
    // Emptied now, not in the queued Refresh, so that WhenKnown cannot answer for the old table in
    // between.
    current_.clear();
    // Several changes made before the event loop runs again share one Refresh.
    if (refreshPending_)
        return;
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        refreshPending_ = false;
        Refresh();
    });
}

void VerdictWatch::Subscribe(Listener listener) {
    listeners_.push_back(std::move(listener));
}

void VerdictWatch::WhenKnown(std::function<void(const Verdicts&)> use) {
    if (!current_.empty()) {
        use(current_);
        return;
    }
    // One caller can wait at a time: a later one replaces the earlier.
    waiting_ = std::move(use);
    if (!refreshPending_ && !working_)
        Refresh();
}

void VerdictWatch::SetShown(bool shown) {
    EndBriefNote();
    shown_ = shown;
    if (label_)
        label_->setVisible(shown);
}

void VerdictWatch::ShowNote(const QString& text) {
    if (noteHeard_)
        noteHeard_(text);
    if (!label_)
        return;
    label_->setText(text);
    label_->show();
}

void VerdictWatch::ShowBriefNote(const QString& text) {
    if (noteHeard_)
        noteHeard_(text);
    noteLabel_->setText(text);
    label_->hide();
    noteLabel_->show();
    noteTimer_.SetEnabled(false);
    noteTimer_.SetEnabled(true);
}

void VerdictWatch::EndBriefNote() {
    noteTimer_.SetEnabled(false);
    if (!noteLabel_ || !label_) // the window is going
        return;
    noteLabel_->hide();
    label_->setVisible(shown_);
}

void VerdictWatch::Refresh() {
    service_.CancelAll();
    current_.clear();
    working_ = false;
    // While input is disabled no verdict is sought, so a waiting caller is dropped, not kept.
    if (!table_.InputEnabled()) {
        waiting_ = nullptr;
        text_.clear();
        if (label_)
            label_->clear();
        return;
    }
    const std::vector<solver::Position> positions = PositionsAfterEachMove(table_);
    std::vector<std::string> keys;
    Verdicts verdicts;
    for (const solver::Position& position : positions) {
        keys.push_back(solver::FormatPosition(position));
        const auto found = known_.find(keys.back());
        verdicts.push_back(found == known_.end() ? std::nullopt : std::optional(found->second));
    }
    working_ = true;
    // The work has its own copies and touches no member; only the finish it returns comes back
    // into this object, through Found.
    service_.Run([this, positions, keys, verdicts](const std::atomic<bool>& cancel) mutable {
        if (!Judge(positions, verdicts, cancel))
            return solver::Service::Result();
        return solver::Service::Result([this, keys, verdicts] { Found(keys, verdicts); });
    });
}

void VerdictWatch::Found(const std::vector<std::string>& keys, const Verdicts& verdicts) {
    working_ = false;
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (verdicts[k])
            known_[keys[k]] = *verdicts[k];
    current_ = verdicts;
    const VerdictNews news = NewsOf(verdicts);
    Show(news);
    for (const Listener& listener : listeners_)
        listener(news);
    // Emptied before the call, so that `use` may itself change the table or wait again. It gets a
    // reference to current_, which TableChanged clears.
    if (auto use = std::exchange(waiting_, nullptr))
        use(current_);
}

void VerdictWatch::Show(const VerdictNews& news) {
    text_ = TextOf(news);
    if (label_)
        label_->setText(text_);
}

QString VerdictWatch::TextOf(const VerdictNews& news) {
    if (news.winnable)
        return QStringLiteral("Do wygrania");
    if (!news.lostFromMove)
        return QStringLiteral("Bez wyjścia");
    return QStringLiteral("Bez wyjścia od ruchu %1").arg(*news.lostFromMove);
}

// Needs at least one verdict, as the first belongs to the deal itself. With 15 verdicts, 14 moves
// were made; if the newest winnable one is at index 11, the game was lost from move 12.
VerdictNews VerdictWatch::NewsOf(const Verdicts& verdicts) {
    VerdictNews news;
    news.moveCount = static_cast<int>(verdicts.size()) - 1;
    news.winnable = verdicts.back() == solver::Verdict::Winnable;
    if (const std::optional<int> lastWinnable = LastWinnable(verdicts);
        lastWinnable && !news.winnable)
        news.lostFromMove = *lastWinnable + 1;
    return news;
}

std::optional<int> VerdictWatch::LastWinnable(const Verdicts& verdicts) {
    for (std::size_t k = verdicts.size(); k-- > 0;)
        if (verdicts[k] == solver::Verdict::Winnable)
            return static_cast<int>(k);
    return std::nullopt;
}
