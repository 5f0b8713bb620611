/*
 * Play time is a stored total plus the stretch since the last change, and server time is the
 * device's clock less a stored difference.
 */
#include "tovan/shell/GameClock.h"

#include "platform/core/Scheduler.h"
#include "tovan/model/Fields.h"

#include <algorithm>

namespace tovan {

namespace {

double NowMs()
{
    return core::Scheduler::current().elapsedMs();
}

} // namespace

GameClock::GameClock() : _clientTimeInMillisecondsAtGameStart(NowMs()) {}

int GameClock::GetCurrentTime() const
{
    return Saturated(PlayedMs());
}

void GameClock::Synchronise(int serverTime)
{
    // With the device at 1010 and the server at 1000 the difference is 10, so Resume takes a
    // device time of 1070 for 1060.
    _clientServerTimeDifference = Saturated(static_cast<double>(DeviceTimeNow()) - serverTime);
    _serverTimeAtGameStart = serverTime;
    _clientTimeInMillisecondsAtGameStart = NowMs();
}

void GameClock::Resume()
{
    double serverTime = static_cast<double>(DeviceTimeNow()) - _clientServerTimeDifference;
    // The last run's sessions ended within the second after the whole one that it reached.
    if (_lastRunReached > 0)
        serverTime = std::max(serverTime, _lastRunReached + 1.0);
    // If the last run reached 1100, that 1060 becomes 1101, and the stored difference changes from
    // 10 to -31.
    Synchronise(Saturated(serverTime));
}

int GameClock::ElapsedTimeInMillisecondsSinceGameStart() const
{
    return Saturated(NowMs() - _clientTimeInMillisecondsAtGameStart);
}

int GameClock::DeviceTimeNow()
{
    return Saturated(core::Scheduler::current().clock().unixSeconds());
}

double GameClock::PlayedMs() const
{
    return _playedMsAtLastChange + (_paused || _deactivated ? 0 : NowMs() - _lastChangeMs);
}

bool GameClock::Change(bool& hold, bool value)
{
    if (hold == value)
        return false;
    // Must come before the flag and the time change, since PlayedMs reads both to measure the
    // stretch now ending.
    _playedMsAtLastChange = PlayedMs();
    _lastChangeMs = NowMs();
    hold = value;
    return true;
}

} // namespace tovan
