#include "tovan/shell/GameModelHost.h"

#include "tovan/shell/CommunicationsTick.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/GameClock.h"
#include "tovan/shell/PondLink.h"

namespace tovan {

GameDataClass& GameModelHost::GameData()
{
    return _game.GameData();
}

const DataFiles& GameModelHost::Data() const
{
    return _game.Data();
}

int GameModelHost::ServerTimeAtGameStart() const
{
    return _game.ServerTimeAtGameStart();
}

int GameModelHost::ElapsedTimeInMillisecondsSinceGameStart() const
{
    return _game.ElapsedTimeInMillisecondsSinceGameStart();
}

int GameModelHost::DeviceTimeNow() const
{
    return GameClock::DeviceTimeNow();
}

void GameModelHost::HandleError(const std::string& message, bool silent)
{
    GameClass::HandleError(message, silent);
}

void GameModelHost::StartEggTimer(double delayMs, core::Callback<> callback)
{
    _eggTimer.startOnce(delayMs, std::move(callback));
}

void GameModelHost::CommunicationsStartTicking(int periodMs)
{
    _tick.CommunicationsStartTicking(periodMs);
}

void GameModelHost::AnalyticsTrackFTUE(std::string_view milestone)
{
    _game.AnalyticsTrackFTUE(milestone);
}

void GameModelHost::UpdatePreyHint(int preyType, int accumulated, int rowIndex, bool first)
{
    _game.Pond().UpdatePreyHint(preyType, accumulated, rowIndex, first);
}

void GameModelHost::AnnounceAchievement(int index, const Achievement& achievement)
{
    _game.Pond().AddAchievementPanel(index, achievement);
}

} // namespace tovan
