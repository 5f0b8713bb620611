#pragma once

#include "platform/core/Callback.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace core {

/// The threads behind `Scheduler::runInBackground`. They start as they are needed. Jobs are started, delivered and
/// destroyed on the scheduler's thread, in order; only their work runs elsewhere.
class WorkerPool {
public:
    /// Waits for the work that is running and drops the rest.
    ~WorkerPool();

    void start(std::function<void()> work, Callback<> done);
    /// How many of the oldest jobs have finished.
    std::size_t finishedCount();
    /// Calls the oldest job's `done`, or throws what its work threw. The job must have finished.
    void deliverOldest();
    void waitUntilFinished();

private:
    struct Job {
        std::function<void()> work;
        Callback<> done;
        std::exception_ptr error;
        bool finished = false;
    };

    void serve();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    std::deque<Job*> _waiting;
    bool _closing = false;
    std::vector<std::thread> _threads;
};

} // namespace core
