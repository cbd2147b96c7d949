#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// One thread that runs the solver's work off the window's thread, one job at a time. A new
// job cancels the one running and replaces any still waiting, so the newest table always
// wins. The thread sleeps while there is nothing to do.
class SolverThread {
public:
    using Job = std::function<void(const std::atomic<bool>& cancel)>;

    SolverThread();
    ~SolverThread();
    SolverThread(const SolverThread&) = delete;
    SolverThread& operator=(const SolverThread&) = delete;

    void Run(Job job);
    // Drops the waiting job and cancels the one running.
    void CancelAll();

private:
    void Serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    Job waiting_;
    bool stopping_ = false;
    std::atomic<bool> cancel_{false};
    std::thread thread_;
};
