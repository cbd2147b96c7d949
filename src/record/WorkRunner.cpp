#include "WorkRunner.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

namespace record {

void InlineRunner::Run(Work work) {
    const std::atomic<bool> never{false};
    if (Finish finish = work(never))
        finish();
}

ThreadRunner::ThreadRunner() : home_(std::make_unique<QObject>()) {}

ThreadRunner::~ThreadRunner() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    cancel_ = true;
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void ThreadRunner::Run(Work work) {
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
        if (!thread_.joinable()) // the first work starts the thread
            thread_ = std::thread([this] { Serve(); });
    }
    wake_.notify_one();
}

void ThreadRunner::Serve() {
    for (;;) {
        Work work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_)
                return;
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        Finish finish = work(cancel_);
        if (!finish || cancel_)
            continue;
        // Queued to the runner's own object: once it is destroyed, nothing more runs.
        const std::lock_guard lock(mutex_);
        if (!stopping_)
            QMetaObject::invokeMethod(home_.get(), std::move(finish), Qt::QueuedConnection);
    }
}

} // namespace record
