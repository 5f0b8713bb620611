#include "tovan/shell/GameClock.h"

#include "platform/core/Scheduler.h"
#include "tovan/model/Fields.h"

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
    _clientServerTimeDifference = Saturated(static_cast<double>(DeviceTimeNow()) - serverTime);
    _serverTimeAtGameStart = serverTime;
    _clientTimeInMillisecondsAtGameStart = NowMs();
}

void GameClock::Resume()
{
    Synchronise(Saturated(static_cast<double>(DeviceTimeNow()) - _clientServerTimeDifference));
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
    _playedMsAtLastChange = PlayedMs();
    _lastChangeMs = NowMs();
    hold = value;
    return true;
}

} // namespace tovan
