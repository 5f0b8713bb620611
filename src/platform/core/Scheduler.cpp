/*
 * Moves a thread's time on and runs what has come due. Each frame first copies the due alarms into
 * a list of their own, then delivers background results, then fires that list, so callbacks can
 * add alarms without disturbing the loop. An alarm whose callback is empty is spent and is swept
 * out in the next frame.
 */
#include "platform/core/Scheduler.h"

#include "platform/core/WorkerPool.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace core {

namespace {

thread_local Scheduler* currentScheduler = nullptr;

/// Sixty steps of 1/60 s must reach a timer set for 1 s, however they round.
constexpr double TOLERANCE_MS = 1e-3;

} // namespace

// Schedulers on one thread nest: each remembers the one before it and puts it back at the end, so
// they must be destroyed in reverse order.
Scheduler::Scheduler(const Clock& clock)
    : _clock(clock), _outer(std::exchange(currentScheduler, this)), _workers(std::make_unique<WorkerPool>())
{
}

Scheduler::~Scheduler()
{
    _workers.reset();
    _due.clear();
    // The list is already empty while its alarms die, in case the destructor of something they
    // hold comes back to it. Objects handed over on the way are freed by the release that follows.
    std::exchange(_alarms, {}).clear();
    release();
    currentScheduler = _outer;
}

Scheduler& Scheduler::current()
{
    if (!currentScheduler)
        throw std::logic_error("this thread has no scheduler");
    return *currentScheduler;
}

void Scheduler::advance(double seconds)
{
    release();
    _elapsedMs += seconds * 1000;

    std::erase_if(_alarms, [](const auto& alarm) { return !alarm->callback; });
    _due.clear();
    // Inserting after equal due times keeps alarms that are due together in the order they were
    // added.
    for (const auto& alarm : _alarms)
        if (alarm->dueMs <= _elapsedMs + TOLERANCE_MS)
            _due.insert(std::ranges::upper_bound(_due, alarm->dueMs, {}, &Alarm::dueMs), alarm);

    // The count is read once, so jobs that finish during these deliveries wait for the next frame.
    for (std::size_t count = _workers->finishedCount(); count > 0; --count)
        guard([this] { _workers->deliverOldest(); });
    for (const auto& alarm : _due)
        guard([&] { fire(*alarm); });
}

void Scheduler::callLater(Callback<> callback, double delayMs)
{
    addAlarm(delayMs, false, std::move(callback));
}

void Scheduler::runInBackground(std::function<void()> work, Callback<> done)
{
    _workers->start(std::move(work), std::move(done));
}

void Scheduler::waitForBackgroundWork()
{
    _workers->waitUntilFinished();
}

void Scheduler::releaseLater(std::shared_ptr<const void> object)
{
    if (currentScheduler)
        currentScheduler->_released.push_back(std::move(object));
}

std::shared_ptr<Scheduler::Alarm> Scheduler::addAlarm(double delayMs, bool repeats, Callback<> callback)
{
    // The comparison is false for NaN too, which therefore becomes 0 like a negative delay.
    delayMs = delayMs > 0 ? delayMs : 0;
    return _alarms.emplace_back(
        std::make_shared<Alarm>(Alarm{_elapsedMs + delayMs, delayMs, repeats, std::move(callback)}));
}

void Scheduler::fire(Alarm& alarm)
{
    if (!alarm.repeats) {
        // Emptying the callback first marks the alarm as spent even if the call throws.
        std::exchange(alarm.callback, nullptr)();
        return;
    }
    // Counting from the due time, not from now, prevents drift. After a long frame missed calls
    // are skipped: with a period of 100, due at 100 and now at 350, the next is due at 450.
    alarm.dueMs += alarm.periodMs;
    if (alarm.dueMs <= _elapsedMs)
        alarm.dueMs = _elapsedMs + alarm.periodMs;
    alarm.callback();
}

void Scheduler::release()
{
    // One at a time, because a destructor may hand over further objects.
    while (!_released.empty()) {
        // The object dies at the end of this block, when the list is consistent again and its
        // destructor may append to it.
        const auto object = std::move(_released.back());
        _released.pop_back();
    }
}

void Scheduler::report(const std::exception& error)
{
    try {
        // The handler may throw as well; that error is only printed, so the frame goes on.
        _catchAll(error);
    } catch (const std::exception& second) {
        std::fprintf(stderr, "error while handling \"%s\": %s\n", error.what(), second.what());
    }
}

} // namespace core
