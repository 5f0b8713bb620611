/*
 * Keeps at most one live alarm: each start clears the callback of the previous one, and an alarm
 * without a callback counts as stopped.
 */
#include "platform/core/Timer.h"

namespace core {

void Timer::startOnce(double delayMs, Callback<> callback)
{
    stop();
    _alarm = Scheduler::current().addAlarm(delayMs, false, std::move(callback));
}

void Timer::startRepeating(double periodMs, Callback<> callback)
{
    stop();
    _alarm = Scheduler::current().addAlarm(periodMs, true, std::move(callback));
}

void Timer::stop()
{
    // The alarm is held weakly, so it may be gone already.
    if (const auto alarm = _alarm.lock())
        alarm->callback = nullptr;
}

bool Timer::isRunning() const
{
    const auto alarm = _alarm.lock();
    return alarm && alarm->callback;
}

} // namespace core
