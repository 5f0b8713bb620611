/*
 * Settles which ids, platform name and player name go to the server client. One way repeats what
 * the profile holds, the other picks the best social platform or the device and writes the choice
 * into the profile. Both report through SetPlayerInfo, which reads ids and platform from the
 * profile, so these must be up to date before it runs.
 */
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
    // A profile with neither of these two platforms goes under the device's own platform name.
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
    std::string uid;
    std::string platformId;
    if (social) {
        const int type = social->SocialPlatformType();
        // Another id on the same platform means that someone else has signed in, and is taken over
        // even though the platform is no better. With Facebook id A in the profile and B signed
        // in, the identity changes; a different platform must be the preferred one.
        const bool isAnotherUser = type == profile.SocialPlatform && social->SocialPlatformUid() != profile.PlatformId;
        if (!isAnotherUser && !SocialHookUp::IsMorePreferredSocialPlatform(type, profile.SocialPlatform))
            return false;
        uid = social->Uid();
        platformId = social->SocialPlatformUid();
    } else {
        // Set before SetPlayerInfo runs, which derives the platform name from it.
        profile.SocialPlatform = social_platform::NONE;
        uid = game.ClientPlatform().Uid();
        platformId = game.ClientPlatform().DeviceId();
    }

    if (platformId == profile.PlatformId) {
        // The profile already is this player's. A snapshot that failed to resume may have left it without the server
        // client hearing of it.
        if (game.ServerPhp().PlayerUid().empty())
            SetPlayerInfo(game, profile, profile.Name);
        return true;
    }
    profile.Uid = uid;
    profile.PlatformId = platformId;
    if (social) {
        // The name stays until the platform's record gives another.
        profile.SocialPlatform = social->SocialPlatformType();
        // The old picture belongs to the identity that is being replaced.
        profile.PictureUrl.clear();
        game.GameData().SetPlayerSocialData(social->PlayerSocialData());
    }
    SetPlayerInfo(game, profile, social ? social->MyName() : "");
    return true;
}

} // namespace tovan
