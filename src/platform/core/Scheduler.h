#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Clock.h"

#include <exception>
#include <vector>

namespace core {

class WorkerPool;

/// The game thread's time and everything that waits for it: timers, calls put off to a later frame, the results of
/// background work, and the catch-all for errors. The frame loop or a test owns it and moves it; while it exists it is
/// its thread's `current()`.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    /// Throws when the thread has none.
    static Scheduler& current();

    /// Milliseconds since the start. It stands still during a frame.
    double elapsedMs() const { return _elapsedMs; }
    const Clock& clock() const { return _clock; }

    /// Begins a frame that much later: frees what was to be released, delivers finished background work, and fires what
    /// is due, earliest first. What these calls schedule waits for a later frame.
    void advance(double seconds);

    /// Calls back in a later frame, once the delay has passed. Use a `Timer` for what may have to be called off.
    void callLater(Callback<> callback, double delayMs = 0);

    /// Runs `work` on another thread, then `done` in a later frame. Results travel in state that the two share. Jobs
    /// are delivered in the order they were started; an exception from `work` goes to the catch-all instead.
    void runInBackground(std::function<void()> work, Callback<> done);
    /// Blocks until all background work is ready for the next frame, which makes a run repeatable.
    void waitForBackgroundWork();

    /// Keeps the object's memory until the next frame, for code further up the stack that may still be using it.
    /// Without a scheduler it is let go at once.
    static void releaseLater(std::shared_ptr<const void> object);

    /// Runs the function and hands any exception to the catch-all.
    template <class Function>
    void guard(Function&& function)
    {
        try {
            function();
        } catch (const std::exception& error) {
            if (!_catchAll)
                throw;
            report(error);
        }
    }
    /// Without a catch-all, exceptions pass through to whoever moves the frames.
    void setCatchAll(Callback<const std::exception&> catchAll) { _catchAll = std::move(catchAll); }

private:
    friend class Timer;

    struct Alarm {
        double dueMs;
        double periodMs;
        bool repeats;
        Callback<> callback;
    };

    std::shared_ptr<Alarm> addAlarm(double delayMs, bool repeats, Callback<> callback);
    void fire(Alarm& alarm);
    void release();
    void report(const std::exception& error);

    const Clock& _clock;
    Scheduler* _outer;
    double _elapsedMs = 0;
    std::vector<std::shared_ptr<Alarm>> _alarms;
    std::vector<std::shared_ptr<Alarm>> _due;
    std::vector<std::shared_ptr<const void>> _released;
    std::unique_ptr<WorkerPool> _workers;
    Callback<const std::exception&> _catchAll;
};

} // namespace core
