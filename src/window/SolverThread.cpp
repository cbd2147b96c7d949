/*
 * Runs the newest job on one worker thread, with the mutex guarding the handover.
 */
#include "SolverThread.h"

SolverThread::SolverThread() : thread_([this] { Serve(); }) {}

SolverThread::~SolverThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_ = nullptr;
        cancel_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SolverThread::Run(Job job) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(job);
        cancel_ = true;
    }
    wake_.notify_one();
}

void SolverThread::CancelAll() {
    std::lock_guard lock(mutex_);
    waiting_ = nullptr;
    cancel_ = true;
}

void SolverThread::Serve() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || waiting_; });
            if (stopping_)
                return;
            job = std::move(waiting_);
            waiting_ = nullptr;
            // Cleared under the lock that took the job, so a cancel from Run or CancelAll lands
            // either before the job is taken or on the job itself.
            cancel_ = false;
        }
        // Runs unlocked, so Run never waits for a job.
        job(cancel_);
    }
}
