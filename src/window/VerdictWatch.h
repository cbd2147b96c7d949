#pragma once

#include "solver/Position.h"
#include "solver/Service.h"
#include "toolkit/Timer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QLabel;

namespace model {
struct Table;
}
namespace toolkit {
class Services;
}

// What the verdict says about the table in view, once it is known.
struct VerdictNews {
    int moveCount = 0; // the moves made so far
    bool winnable = false;
    // When lost: the first move after which it could not be won (1-based), or none when
    // the deal itself cannot be won.
    std::optional<int> lostFromMove;
};

// The verdict on the table in view ("Do wygrania", "Bez wyjścia od ruchu 12"), worked out
// on the solver's thread after every change: the tables "Cofnij" leads back through are
// judged newest first until one can be won, and what was judged once is remembered. It
// owns the verdict's place at the right end of the toolbar, and the notes shown there.
class VerdictWatch : public QObject {
public:
    // Element k is the verdict on the table after move k; the last is the table in view.
    using Verdicts = std::vector<std::optional<solver::Verdict>>;
    using Listener = std::function<void(const VerdictNews&)>;

    // `table` is the model of the game in view.
    VerdictWatch(const model::Table& table, QLabel* label, QLabel* noteLabel,
                 toolkit::Services& services);

    // The table changed: the verdict is worked out again, and whatever waited for the
    // verdict on the old table is forgotten.
    void TableChanged();
    // Told every new verdict, in the order they subscribed.
    void Subscribe(Listener listener);
    // Told each note shown in the verdict's place.
    void OnNote(std::function<void(const QString&)> heard) { noteHeard_ = std::move(heard); }
    // Calls `use` with the verdicts on the table in view: now when they are known, or once
    // they are, unless the table changes first.
    void WhenKnown(std::function<void(const Verdicts&)> use);

    // Shows or hides the verdict; a brief note still shown ends.
    void SetShown(bool shown);
    bool Shown() const { return shown_; }
    // A short word in the verdict's place, shown even while the verdict is hidden, until
    // the next verdict takes its place.
    void ShowNote(const QString& text);
    // Shows `text` in the verdict's place for a few seconds, also while the verdict is
    // hidden; then the verdict (if shown) comes back.
    void ShowBriefNote(const QString& text);
    toolkit::TTimer& NoteTimer() { return noteTimer_; }
    // The verdict shown ("Do wygrania", "Bez wyjścia od ruchu 12"), empty while there is
    // none.
    const QString& Text() const { return text_; }
    static QString TextOf(const VerdictNews& news);

    static std::optional<int> LastWinnable(const Verdicts& verdicts);

private:
    void Refresh();
    void Found(const std::vector<std::string>& keys, const Verdicts& verdicts);
    void Show(const VerdictNews& news);
    void EndBriefNote();
    static VerdictNews NewsOf(const Verdicts& verdicts);

    const model::Table& table_;
    QPointer<QLabel> label_;
    QPointer<QLabel> noteLabel_;
    std::unordered_map<std::string, solver::Verdict> known_;
    Verdicts current_; // empty while being worked out
    bool refreshPending_ = false;
    bool working_ = false;
    bool shown_ = true;
    std::function<void(const Verdicts&)> waiting_;
    std::vector<Listener> listeners_;
    std::function<void(const QString&)> noteHeard_;
    QString text_;
    toolkit::TTimer noteTimer_;
    solver::Service service_; // last: its thread ends before the members it reaches
};
