#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace solver {

// One thread that runs the solver's work away from its owner's thread, one job at a time.
// A new job cancels the one running and replaces any still waiting, so the newest table
// always wins. What a job finds goes back to the owner's thread through `post`, and is
// dropped there when a newer job or CancelAll came in the meantime, or the service is gone.
// The thread starts with the first job and sleeps while there is nothing to do.
class Service {
public:
    // Runs on the owner's thread, once the job is over.
    using Result = std::function<void()>;
    // The work, on the service's thread: returns what to do with its findings, or an empty
    // Result for nothing. It stops soon after `cancel` becomes true.
    using Job = std::function<Result(const std::atomic<bool>& cancel)>;
    // Hands a call over to the owner's thread (a queued call in the game, a list in tests).
    using Post = std::function<void(std::function<void()>)>;
    // Told, on the service's thread, what a job that threw said; the thread goes on serving.
    using Failed = std::function<void(const std::string& what)>;

    explicit Service(Post post, Failed failed = {});
    // Cancels the running job and waits for it to end; nothing it finds is delivered.
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Called on the owner's thread only.
    void Run(Job job);
    // Drops the waiting job, cancels the one running and forgets what either would deliver.
    void CancelAll();

private:
    struct Shared;
    void ForgetDeliveries();
    void Serve();
    void Deliver(std::uint64_t serial, Result result);

    Post post_;
    Failed failed_;
    std::shared_ptr<Shared> shared_; // outlives the service in calls already posted
    std::mutex mutex_;
    std::condition_variable wake_;
    Job waiting_;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};
    std::thread thread_; // started by the first Run, once everything it uses exists; joined first
};

} // namespace solver
