// The solver's service thread on its own, without Qt, so that ThreadSanitizer sees every
// access: jobs in a row, the newest cancelling the one running, findings dropped after a
// cancel or once the service is gone, and a job that throws; and the same runner as a queue
// (the record's), where every job runs in order.
#include "ThreadCount.h"
#include "solver/Service.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

int failures = 0;

void Check(bool ok, const char* what, int line) {
    if (ok)
        return;
    std::fprintf(stderr, "line %d: %s\n", line, what);
    ++failures;
}
#define CHECK(condition) Check((condition), #condition, __LINE__)

// The owner's thread: calls posted to it wait here until the test runs them.
class Mailbox {
public:
    solver::Service::Post Post() {
        return [this](std::function<void()> call) {
            std::lock_guard lock(mutex_);
            calls_.push_back(std::move(call));
            arrived_.notify_all();
        };
    }
    bool WaitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        return arrived_.wait_for(lock, 20s, [&] { return calls_.size() >= count; });
    }
    std::size_t Size() {
        std::lock_guard lock(mutex_);
        return calls_.size();
    }
    void RunAll() {
        std::deque<std::function<void()>> calls;
        {
            std::lock_guard lock(mutex_);
            calls.swap(calls_);
        }
        for (auto& call : calls)
            call();
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::function<void()>> calls_;
};

// A flag one thread raises and another waits for.
class Signal {
public:
    void Raise() {
        std::lock_guard lock(mutex_);
        raised_ = true;
        changed_.notify_all();
    }
    bool Wait() {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 20s, [&] { return raised_; });
    }
    bool Raised() {
        std::lock_guard lock(mutex_);
        return raised_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool raised_ = false;
};

// A job that runs until it is cancelled, then still offers a finding.
solver::Service::Job UntilCancelled(Signal& started, Signal& stopped, std::vector<int>& found,
                                    int value) {
    return [&started, &stopped, &found, value](const std::atomic<bool>& cancel) {
        started.Raise();
        while (!cancel)
            std::this_thread::sleep_for(1ms);
        stopped.Raise();
        return solver::Service::Result([&found, value] { found.push_back(value); });
    };
}

solver::Service::Job Finding(std::vector<int>& found, int value) {
    return [&found, value](const std::atomic<bool>&) {
        return solver::Service::Result([&found, value] { found.push_back(value); });
    };
}

void OnlyTheNewestOfManyJobsIsDelivered() {
    Mailbox mailbox;
    std::vector<int> found;
    solver::Service service(mailbox.Post());
    for (int job = 0; job < 200; ++job)
        service.Run(Finding(found, job));
    // The last job always runs to its end and posts; earlier ones may have posted too.
    while (found.empty() && mailbox.WaitFor(1))
        mailbox.RunAll();
    CHECK(found == std::vector<int>{199});
}

void TheNewestJobCancelsTheRunningOne() {
    Mailbox mailbox;
    std::vector<int> found;
    Signal started, stopped;
    solver::Service service(mailbox.Post());
    service.Run(UntilCancelled(started, stopped, found, 1));
    CHECK(started.Wait());
    service.Run(Finding(found, 2));
    CHECK(stopped.Wait());
    CHECK(mailbox.WaitFor(1));
    mailbox.RunAll();
    CHECK(found == std::vector<int>{2});
}

void FindingsAfterACancelAreDropped() {
    Mailbox mailbox;
    std::vector<int> found;
    solver::Service service(mailbox.Post());
    service.Run(Finding(found, 1)); // posted, then cancelled before the owner runs it
    CHECK(mailbox.WaitFor(1));
    service.CancelAll();
    mailbox.RunAll();
    CHECK(found.empty());
    Signal started, stopped; // cancelled while running: what it offers is never posted
    service.Run(UntilCancelled(started, stopped, found, 2));
    CHECK(started.Wait());
    service.CancelAll();
    CHECK(stopped.Wait());
    service.Run(Finding(found, 3));
    CHECK(mailbox.WaitFor(1));
    mailbox.RunAll();
    CHECK(found == std::vector<int>{3});
}

void DestroyingTheServiceEndsItsJob() {
    Mailbox mailbox;
    std::vector<int> found;
    Signal started, stopped;
    {
        solver::Service service(mailbox.Post());
        service.Run(UntilCancelled(started, stopped, found, 1));
        CHECK(started.Wait());
    }
    CHECK(stopped.Raised());
    {
        solver::Service service(mailbox.Post());
        service.Run(Finding(found, 2));
        CHECK(mailbox.WaitFor(1));
    } // the finding was posted before the service went
    mailbox.RunAll();
    CHECK(found.empty());
}

// Threads of this process, as the system counts them.
// The game makes its services at start; one never given work must cost no thread, and the
// first job must still be served.
void AServiceStartsItsThreadWithTheFirstJob() {
    Mailbox mailbox;
    std::vector<int> found;
    const std::size_t before = ThreadCount();
    {
        solver::Service idle(mailbox.Post());
        CHECK(ThreadCount() == before);
    } // nothing to join
    solver::Service service(mailbox.Post());
    CHECK(ThreadCount() == before);
    service.Run(Finding(found, 1));
    CHECK(ThreadCount() == before + 1);
    CHECK(mailbox.WaitFor(1));
    mailbox.RunAll();
    service.Run(Finding(found, 2));
    CHECK(ThreadCount() == before + 1); // the same thread serves on
    CHECK(mailbox.WaitFor(1));
    mailbox.RunAll();
    CHECK((found == std::vector<int>{1, 2}));
}

void AJobThatThrowsIsReportedAndTheServiceGoesOn() {
    Mailbox mailbox;
    std::vector<int> found;
    std::mutex mutex;
    std::vector<std::string> reported;
    solver::Service service(mailbox.Post(), [&](const std::string& what) {
        std::lock_guard lock(mutex);
        reported.push_back(what);
    });
    service.Run([](const std::atomic<bool>&) -> solver::Service::Result {
        throw std::runtime_error("out of tables");
    });
    service.Run(Finding(found, 1)); // may replace the throwing job before it starts
    CHECK(mailbox.WaitFor(1));
    mailbox.RunAll();
    CHECK(found == std::vector<int>{1});
    service.Run([](const std::atomic<bool>&) -> solver::Service::Result { throw 42; });
    service.Run(Finding(found, 2));
    CHECK(mailbox.WaitFor(1));
    mailbox.RunAll();
    CHECK((found == std::vector<int>{1, 2}));
    Signal thrown;
    service.Run([&](const std::atomic<bool>&) -> solver::Service::Result {
        thrown.Raise();
        throw std::runtime_error("out of memory");
    });
    CHECK(thrown.Wait());
    service.Run(Finding(found, 3));
    CHECK(mailbox.WaitFor(1));
    mailbox.RunAll();
    CHECK((found == std::vector<int>{1, 2, 3}));
    std::lock_guard lock(mutex);
    CHECK(!reported.empty() && reported.back() == "out of memory");
}

using solver::JobRunner;

void AQueueDeliversEveryJobInOrder() {
    Mailbox mailbox;
    std::vector<int> found;
    std::vector<int> all;
    JobRunner queue(JobRunner::Policy::Queue, mailbox.Post());
    for (int job = 0; job < 200; ++job) {
        queue.Run(Finding(found, job));
        all.push_back(job);
    }
    CHECK(mailbox.WaitFor(all.size()));
    mailbox.RunAll();
    CHECK(found == all);
}

// A job given while another runs waits for it: the one running is not cancelled.
void AQueueLetsTheRunningJobFinish() {
    Mailbox mailbox;
    std::vector<int> found;
    Signal started, go;
    JobRunner queue(JobRunner::Policy::Queue, mailbox.Post());
    queue.Run([&](const std::atomic<bool>&) {
        started.Raise();
        go.Wait();
        return JobRunner::Result([&found] { found.push_back(1); });
    });
    CHECK(started.Wait());
    queue.Run(Finding(found, 2));
    go.Raise();
    CHECK(mailbox.WaitFor(2));
    mailbox.RunAll();
    CHECK((found == std::vector<int>{1, 2}));
}

void DestroyingAQueueDropsTheJobsWaiting() {
    Mailbox mailbox;
    std::vector<int> found;
    Signal started, stopped;
    {
        JobRunner queue(JobRunner::Policy::Queue, mailbox.Post());
        queue.Run(UntilCancelled(started, stopped, found, 1));
        queue.Run(Finding(found, 2));
        CHECK(started.Wait());
    }
    CHECK(stopped.Raised());
    mailbox.RunAll();
    CHECK(found.empty());
}

} // namespace

int main() {
    const std::vector<std::pair<const char*, void (*)()>> cases = {
        {"only the newest of many jobs is delivered", OnlyTheNewestOfManyJobsIsDelivered},
        {"the newest job cancels the running one", TheNewestJobCancelsTheRunningOne},
        {"findings after a cancel are dropped", FindingsAfterACancelAreDropped},
        {"destroying the service ends its job", DestroyingTheServiceEndsItsJob},
        {"a service starts its thread with the first job", AServiceStartsItsThreadWithTheFirstJob},
        {"a job that throws is reported and the service goes on",
         AJobThatThrowsIsReportedAndTheServiceGoesOn},
        {"a queue delivers every job in order", AQueueDeliversEveryJobInOrder},
        {"a queue lets the running job finish", AQueueLetsTheRunningJobFinish},
        {"destroying a queue drops the jobs waiting", DestroyingAQueueDropsTheJobsWaiting},
    };
    for (const auto& [name, run] : cases) {
        const int before = failures;
        run();
        std::printf("%s: %s\n", failures == before ? "PASS" : "FAIL", name);
    }
    return failures == 0 ? 0 : 1;
}
