#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace solver {

// One thread that runs jobs away from its owner's thread, one at a time. In a Queue every
// job runs, in the order given (the record's judging of ended games); with NewestOnly a new
// job cancels the one running and replaces any still waiting, so the newest table always
// wins (the help's verdicts). What a job finds goes back to the owner's thread through
// `post`, and is dropped there when CancelAll (or, with NewestOnly, a newer job) came in the
// meantime, or the runner is gone. The thread starts with the first job and sleeps while
// there is nothing to do.
class JobRunner {
public:
    enum class Policy { Queue, NewestOnly };
    // Runs on the owner's thread, once the job is over.
    using Result = std::function<void()>;
    // The work, on the runner's thread: returns what to do with its findings, or an empty
    // Result for nothing. It stops soon after `cancel` becomes true.
    using Job = std::function<Result(const std::atomic<bool>& cancel)>;
    // Hands a call over to the owner's thread (a queued call in the game, a list in tests).
    using Post = std::function<void(std::function<void()>)>;
    // Told, on the runner's thread, what a job that threw said; the thread goes on serving.
    using Failed = std::function<void(const std::string& what)>;

    JobRunner(Policy policy, Post post, Failed failed = {});
    // Drops the waiting jobs, cancels the running one and waits for it to end; nothing they
    // find is delivered.
    ~JobRunner();
    JobRunner(const JobRunner&) = delete;
    JobRunner& operator=(const JobRunner&) = delete;

    // Called on the owner's thread only.
    void Run(Job job);
    // Drops the waiting jobs, cancels the one running and forgets what any would deliver.
    void CancelAll();

private:
    struct Shared;
    void DropAll();
    void ForgetDeliveries();
    void Serve();
    void RunOne(const Job& job, std::uint64_t serial);
    void Deliver(std::uint64_t serial, Result result);

    const Policy policy_;
    Post post_;
    Failed failed_;
    std::shared_ptr<Shared> shared_; // outlives the runner in calls already posted
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> waiting_;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};
    std::thread thread_; // started by the first Run, once everything it uses exists; joined first
};

} // namespace solver
