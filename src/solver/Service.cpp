#include "Service.h"

#include <exception>

namespace solver {

// The number of the newest job, read by the calls posted to the owner's thread.
struct Service::Shared {
    std::mutex mutex;
    std::uint64_t serial = 0;
};

Service::Service(Post post, Failed failed)
    : post_(std::move(post)), failed_(std::move(failed)), shared_(std::make_shared<Shared>()) {}

Service::~Service() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        waiting_ = nullptr;
        cancel_ = true;
        ForgetDeliveries();
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

void Service::Run(Job job) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(job);
        cancel_ = true;
        ForgetDeliveries();
        // The thread starts with the first job: a help never asked for costs no thread.
        if (!thread_.joinable())
            thread_ = std::thread([this] { Serve(); });
    }
    wake_.notify_one();
}

void Service::CancelAll() {
    std::lock_guard lock(mutex_);
    waiting_ = nullptr;
    cancel_ = true;
    ForgetDeliveries();
}

// Under mutex_, so that a job taken up reads the serial its own Run left.
void Service::ForgetDeliveries() {
    std::lock_guard lock(shared_->mutex);
    ++shared_->serial;
}

void Service::Serve() {
    for (;;) {
        Job job;
        std::uint64_t serial = 0;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || waiting_; });
            if (stopping_)
                return;
            job = std::move(waiting_);
            waiting_ = nullptr;
            cancel_ = false;
            std::lock_guard serialLock(shared_->mutex);
            serial = shared_->serial;
        }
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
}

void Service::Deliver(std::uint64_t serial, Result result) {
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
