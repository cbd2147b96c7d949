#include "WorkRunner.h"

#include <QMetaObject>
#include <QObject>

namespace record {

void InlineRunner::Run(Work work) {
    const std::atomic<bool> never{false};
    if (Finish finish = work(never))
        finish();
}

// Queued to the runner's own object: once it is destroyed, nothing more runs.
ThreadRunner::ThreadRunner()
    : home_(std::make_unique<QObject>()),
      jobs_(solver::JobRunner::Policy::Queue, [home = home_.get()](std::function<void()> call) {
          QMetaObject::invokeMethod(home, std::move(call), Qt::QueuedConnection);
      }) {}

ThreadRunner::~ThreadRunner() = default;

void ThreadRunner::Run(Work work) {
    jobs_.Run(std::move(work));
}

} // namespace record
