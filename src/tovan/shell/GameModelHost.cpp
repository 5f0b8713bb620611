/*
 * Passes the model's requests on to the running game, so that the model needs no knowledge of the
 * shell's classes. Game data, data files and start times come from `_game`, device time straight
 * from GameClock, and errors go to a static handler of GameClass. Pond hints and achievement
 * panels go through the game's pond link, whose base class does nothing with them while no pond is
 * attached. The social calls first look their platform up, and a platform that is not there turns
 * them into a no, an empty value or nothing done.
 */
#include "tovan/shell/GameModelHost.h"

#include "tovan/shell/CommunicationsTick.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/GameClock.h"
#include "tovan/shell/PondLink.h"
#include "tovan/shell/SocialHookUp.h"

#include <algorithm>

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

bool GameModelHost::IsSocialPlatformConnected(int platform) const
{
    const auto* social = _game.Social().GetSocialPlatform(platform);
    return social && social->Connected();
}

core::Value GameModelHost::FriendSocialData(int platform, std::string_view platformId) const
{
    const auto* social = _game.Social().GetSocialPlatform(platform);
    if (!social)
        return {};
    // The uids and the social data are parallel lists: a friend found at index 2 has the record at
    // index 2 of the other list. That list must therefore be at least as long and in the same
    // order. An id that is not among the uids gives an empty value.
    const auto& ids = social->FriendsPlatformUids();
    const auto id = std::ranges::find(ids, platformId);
    return id == ids.end() ? core::Value() : social->FriendsSocialDataList()[id - ids.begin()];
}

void GameModelHost::UnlockAchievement(int platform, const std::string& id)
{
    if (auto* social = _game.Social().GetSocialPlatform(platform))
        social->UnlockAchievement(id);
}

void GameModelHost::UpdateAchievementProgress(int platform, const std::string& id, double progress)
{
    if (auto* social = _game.Social().GetSocialPlatform(platform))
        social->UpdateAchievementProgress(id, progress);
}

void GameModelHost::SubmitLeaderboardScore(int platform, const std::string& id, int score)
{
    if (auto* social = _game.Social().GetSocialPlatform(platform))
        social->UpdateLeaderboardScore(id, score);
}

} // namespace tovan
