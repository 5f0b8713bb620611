#include "tovan/shell/PlayerIdentity.h"

#include "lib/platforms/DeviceDetailsClass.h"
#include "lib/platforms/PlatformInterfaceClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/shell/GameClass.h"

namespace tovan {

namespace {

using lib::DeviceDetailsClass;

std::string_view PlatformName(int socialPlatform)
{
    if (socialPlatform == social_platform::FACEBOOK)
        return DeviceDetailsClass::FACEBOOK;
    return socialPlatform == social_platform::GAME_CENTER ? DeviceDetailsClass::GAMECENTER
                                                          : DeviceDetailsClass::Obj->Platform();
}

/// The server client reports a missing id itself.
void SetPlayerInfo(GameClass& game, const UserProfileClass& profile, const std::string& playerName)
{
    game.ServerPhp().SetPlayerInfo(profile.Uid, profile.PlatformId, std::string(PlatformName(profile.SocialPlatform)),
                                   playerName);
}

} // namespace

void ResumePlayerIdentity(GameClass& game)
{
    const UserProfileClass& profile = game.GameData().PlayerProfile();
    SetPlayerInfo(game, profile, profile.Name);
}

void TakeDeviceIdentity(GameClass& game)
{
    UserProfileClass& profile = game.GameData().PlayerProfile();
    profile.SocialPlatform = social_platform::NONE;
    profile.Uid = game.ClientPlatform().Uid();
    profile.PlatformId = game.ClientPlatform().DeviceId();
    SetPlayerInfo(game, profile, "");
}

} // namespace tovan
