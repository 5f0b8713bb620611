#pragma once

#include "platform/core/Scheduler.h"

namespace core {

/// A timer on the thread's scheduler that can be stopped and restarted; usually a field of its callback's owner.
/// Starting it replaces whatever it was waiting for, and destroying it stops it.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void startOnce(double delayMs, Callback<> callback);
    /// Fires at most once a frame: periods missed during a stall are not made up for.
    void startRepeating(double periodMs, Callback<> callback);
    void stop();
    bool isRunning() const;

private:
    std::weak_ptr<Scheduler::Alarm> _alarm;
};

} // namespace core
