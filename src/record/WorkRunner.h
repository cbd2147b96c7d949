#pragma once

#include "solver/JobRunner.h"

#include <atomic>
#include <functional>
#include <memory>

class QObject;

namespace record {

// Where the record's slow work (the solver's) runs. Work runs off the caller's thread and
// returns what is to be done with its result back on the caller's thread.
class WorkRunner {
public:
    using Finish = std::function<void()>;
    using Work = std::function<Finish(const std::atomic<bool>& cancel)>;
    virtual ~WorkRunner() = default;
    virtual void Run(Work work) = 0;
};

// Runs the work at once, on the caller's thread: for tests and the command line.
class InlineRunner final : public WorkRunner {
public:
    void Run(Work work) override;
};

// One thread of its own, started by the first work, one piece of work at a time, in order
// (Run is called on the thread that made the runner); each finish is posted to
// the thread that made the runner. Work left when the runner goes is cancelled: what it
// was for is done again at the next start.
class ThreadRunner final : public WorkRunner {
public:
    ThreadRunner();
    ~ThreadRunner() override;

    void Run(Work work) override;

private:
    std::unique_ptr<QObject> home_; // finishes run on its thread, never after it is gone
    solver::JobRunner jobs_;        // after home_: its thread ends before home_ goes
};

} // namespace record
