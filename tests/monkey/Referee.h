#pragma once

#include "Invariants.h"
#include "model/Table.h"

#include <QStringList>
#include <functional>
#include <memory>

class TForm1;

// Judges a random-play run: checks the table against its rules and reports any Qt warning,
// each fault named with the seed, the step and its kind so that the run can be replayed.
// The table it checks is the one the game's controller last announced: a change made
// without its notification leaves that table behind the game's own, which is a fault too.
class Referee {
public:
    // `afterCheck` runs after every check, to look at what the table has reached.
    Referee(TForm1& form, unsigned seed, std::function<void()> afterCheck);

    // A new step begins: what is checked from now on is named after it.
    void BeginStep(long long step, const QString& kind);
    // Checks the table now; `detail` names the point within the step.
    void Check(const QString& detail = {});
    // A fault found by the player itself, named like the checker's.
    void Fail(const QString& what);
    // A fault already written as a whole line.
    void Record(const QString& line);

    const StepContext& Context() const { return context_; }
    bool Clean() const { return faults_.isEmpty(); }
    const QStringList& Faults() const { return faults_; }

private:
    TForm1& form_;
    InvariantChecker checker_;
    StepContext context_;
    QString stepKind_;
    QStringList faults_;
    std::function<void()> afterCheck_;
    // Kept by the controller's listener, which may outlive the referee.
    std::shared_ptr<model::Table> heard_;
};
