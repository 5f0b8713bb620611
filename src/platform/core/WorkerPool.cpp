/*
 * Runs jobs on up to MOST_THREADS threads and hands back their results in the order they were
 * started. A job stays in _jobs until deliverOldest removes it, while _waiting points to those
 * that serve has yet to take. Both queues are guarded by _mutex, which is released while a job's
 * work or done runs.
 */
#include "platform/core/WorkerPool.h"

#include <algorithm>

namespace core {

namespace {

constexpr unsigned MOST_THREADS = 7;

} // namespace

WorkerPool::~WorkerPool()
{
    {
        const std::lock_guard lock(_mutex);
        _closing = true;
    }
    _changed.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

void WorkerPool::start(std::function<void()> work, Callback<> done)
{
    const std::lock_guard lock(_mutex);
    // Adding or removing at the ends of a deque leaves its other elements in place, so the pointer
    // stays valid.
    _waiting.push_back(&_jobs.emplace_back(Job{std::move(work), std::move(done)}));
    if (_threads.size() < _jobs.size() &&
        _threads.size() < std::clamp(std::thread::hardware_concurrency(), 1U, MOST_THREADS))
        _threads.emplace_back(&WorkerPool::serve, this);
    _changed.notify_all();
}

std::size_t WorkerPool::finishedCount()
{
    const std::lock_guard lock(_mutex);
    // Stops at the first unfinished job: finished, running, finished counts as 1.
    return std::ranges::find(_jobs, false, &Job::finished) - _jobs.begin();
}

void WorkerPool::deliverOldest()
{
    std::unique_lock lock(_mutex);
    const Job job = std::move(_jobs.front());
    _jobs.pop_front();
    // Released first, so that done can start further jobs without a deadlock.
    lock.unlock();

    if (job.error && job.done)
        std::rethrow_exception(job.error);
    job.done();
}

void WorkerPool::waitUntilFinished()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return std::ranges::all_of(_jobs, &Job::finished); });
}

void WorkerPool::serve()
{
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _closing || !_waiting.empty(); });
        if (_closing)
            return;
        Job& job = *_waiting.front();
        _waiting.pop_front();

        lock.unlock();
        try {
            job.work();
        } catch (...) {
            job.error = std::current_exception();
        }
        lock.lock();

        job.finished = true;
        _changed.notify_all();
    }
}

} // namespace core
