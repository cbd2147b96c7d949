#include "JobRunner.h"

#include <exception>

namespace solver {

// The number of the newest cancel, read by the calls posted to the owner's thread.
struct JobRunner::Shared {
    std::mutex mutex;
    std::uint64_t serial = 0;
};

JobRunner::JobRunner(Policy policy, Post post, Failed failed)
    : policy_(policy), post_(std::move(post)), failed_(std::move(failed)),
      shared_(std::make_shared<Shared>()) {}

JobRunner::~JobRunner() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        DropAll();
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void JobRunner::Run(Job job) {
    {
        std::lock_guard lock(mutex_);
        if (policy_ == Policy::NewestOnly)
            DropAll();
        waiting_.push_back(std::move(job));
        // The thread starts with the first job: a help never asked for costs no thread.
        if (!thread_.joinable())
            thread_ = std::thread([this] { Serve(); });
    }
    wake_.notify_one();
}

void JobRunner::CancelAll() {
    std::lock_guard lock(mutex_);
    DropAll();
}

// Under mutex_.
void JobRunner::DropAll() {
    waiting_.clear();
    cancel_ = true;
    ForgetDeliveries();
}

// Under mutex_, so that a job taken up reads the serial of the last cancel before it.
void JobRunner::ForgetDeliveries() {
    std::lock_guard lock(shared_->mutex);
    ++shared_->serial;
}

void JobRunner::Serve() {
    for (;;) {
        Job job;
        std::uint64_t serial = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_)
                return;
            job = std::move(waiting_.front());
            waiting_.pop_front();
            cancel_ = false;
            std::lock_guard serialLock(shared_->mutex);
            serial = shared_->serial;
        }
        RunOne(job, serial);
    }
}

void JobRunner::RunOne(const Job& job, std::uint64_t serial) {
    try {
        Result result = job(cancel_);
        if (result && !cancel_)
            Deliver(serial, std::move(result));
    } catch (const std::exception& error) {
        if (failed_)
            failed_(error.what());
    } catch (...) {
        if (failed_)
            failed_("unknown exception");
    }
}

void JobRunner::Deliver(std::uint64_t serial, Result result) {
    std::weak_ptr<Shared> shared = shared_;
    post_([shared, serial, result = std::move(result)] {
        const std::shared_ptr<Shared> alive = shared.lock();
        if (!alive)
            return;
        {
            std::lock_guard lock(alive->mutex);
            if (alive->serial != serial)
                return;
        }
        result();
    });
}

} // namespace solver
