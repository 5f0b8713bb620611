/*
 * Opens the achievements or leaderboard screen of the game services. A request for a player who is
 * signed in synchronises that kind of data and shows the screen at once. Otherwise it is kept in
 * _pending while the platform connects, and the connection events that Initialise listens to
 * either open it or drop it. One request at most is kept, so a newer one replaces it.
 */
#include "tovan/screens/social/GameSocialClass.h"

#include "lib/locale/Loc.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/SocialHookUp.h"

namespace tovan {

using lib::Loc;
using lib::SocialEventClass;

void GameSocialClass::Initialise()
{
    lib::SocialPlatformManagerClass& manager = *GameClass::Obj->Social().SocialPlatformManager();
    manager.listen(SocialEventClass::SOCIAL_PLATFORM_CONNECTED, *this, &GameSocialClass::OnConnected);
    for (const std::string_view type :
         {SocialEventClass::SOCIAL_PLATFORM_CONNECTION_CANCELLED, SocialEventClass::SOCIAL_PLATFORM_CONNECTION_FAILED,
          SocialEventClass::SOCIAL_PLATFORM_DISCONNECTED})
        manager.listen(type, *this, &GameSocialClass::OnNotConnected);
}

GameSocialClass::Platform* GameSocialClass::GameServicesSocialPlatform()
{
    return GameClass::Obj->Social().GetSocialPlatform(Platform::GOOGLE_PLAY_GAMES);
}

// Does nothing for an unknown name or an empty id. A platform other than Game Center is given the
// Google Play Games id.
void GameSocialClass::ShowGameSocialPlatformLeaderboard(Platform& platform, std::string_view leaderboardName)
{
    const auto& leaderboards = GameClass::Obj->GameServicesData().leaderboards;
    const auto found = leaderboards.find(leaderboardName);
    if (found == leaderboards.end())
        return;
    const PlatformIds& ids = found->second;
    const std::string& id =
        platform.SocialPlatformType() == Platform::GAME_CENTER ? ids.gameCenterID : ids.googlePlayGamesID;
    if (!id.empty())
        platform.ShowPlatformLeaderboardsUI(id);
}

void GameSocialClass::Request(Screen screen)
{
    Platform* platform = GameServicesSocialPlatform();
    if (!platform)
        return;
    if (!platform->Authenticated()) {
        // Stored before Connect, so that a connection event raised during that call already finds
        // it.
        _pending = screen;
        platform->Connect();
        return;
    }
    Awards& awards = GameClass::Obj->GameData().Achievements();
    if (screen == Screen::Achievements)
        awards.SynchroniseAchievementsToSocialPlatform(platform->SocialPlatformType());
    else
        awards.SynchroniseLeaderboardsToSocialPlatform(platform->SocialPlatformType());
    Show(*platform, screen);
}

void GameSocialClass::Show(Platform& platform, Screen screen)
{
    if (screen == Screen::Achievements)
        platform.ShowPlatformAchievementsUI();
    else
        ShowGameSocialPlatformLeaderboard(platform, "dragonPoints");
}

void GameSocialClass::OnConnected(const SocialEventClass& event)
{
    // A Facebook sign-in opens no game services screen, so it leaves the request waiting. The
    // exchange empties _pending before the screen is shown, so a later sign-in does not open it
    // again.
    if (_pending && event.SocialPlatform().SocialPlatformType() != Platform::FACEBOOK)
        Show(event.SocialPlatform(), *std::exchange(_pending, std::nullopt));
}

void GameSocialClass::OnNotConnected(const SocialEventClass& event)
{
    // Without a pending request the player asked for nothing here and gets no alert. The advice
    // below fits Game Center alone, so events of other platforms end here too.
    if (!_pending || event.SocialPlatform().SocialPlatformType() != Platform::GAME_CENTER)
        return;
    _pending.reset();
    GameClass::ShowAlertOk(
        Loc::T("Please sign into Game Center from iOS Settings, Game Center.", "IDS_SETTINGS_GAME_CENTER_OFF_MESSAGE"),
        Loc::T("Could not connect to Game Center", "IDS_SETTINGS_GAME_CENTER_OFF_TITLE"),
        lib::AlertType::ALERT_WARNING);
}

} // namespace tovan
