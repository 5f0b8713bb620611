#include "tovan/shell/PlayerIdentity.h"

#include "lib/platforms/DeviceDetailsClass.h"
#include "lib/platforms/PlatformInterfaceClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/SocialHookUp.h"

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

bool TakePlayerIdentity(GameClass& game)
{
    UserProfileClass& profile = game.GameData().PlayerProfile();
    const auto* social = game.Social().GetBestAvailableSocialPlatform();
    if (!social) {
        profile.SocialPlatform = social_platform::NONE;
        profile.Uid = game.ClientPlatform().Uid();
        profile.PlatformId = game.ClientPlatform().DeviceId();
        SetPlayerInfo(game, profile, "");
        return true;
    }

    const int type = social->SocialPlatformType();
    const bool isAnotherUser = type == profile.SocialPlatform && social->SocialPlatformUid() != profile.PlatformId;
    if (!isAnotherUser && !SocialHookUp::IsMorePreferredSocialPlatform(type, profile.SocialPlatform))
        return false;
    profile = {.Uid = social->Uid(), .PlatformId = social->SocialPlatformUid(), .SocialPlatform = type};
    game.GameData().SetPlayerSocialData(social->PlayerSocialData());
    SetPlayerInfo(game, profile, social->MyName());
    return true;
}

} // namespace tovan
