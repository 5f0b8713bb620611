/*
 * Keeps friends' profiles as shared objects that are updated in place, so whoever holds one sees
 * its changes. Saving and removing search by uid, change the list and only then dispatch their
 * event on the game state. A load goes through the same saving step while Facebook is connected,
 * so it can dispatch updates too.
 */
#include "tovan/model/FriendList.h"

#include "tovan/model/GameDataClass.h"
#include "tovan/model/tuning/Lookup.h"

namespace tovan {

namespace {

template <class Profiles>
FriendList::Profile FindByUid(Profiles&& profiles, std::string_view uid)
{
    // A profile without a uid matches nothing, not even the empty text.
    const auto* profile = FindFirst(profiles, true, [uid](const auto& candidate) { return candidate->Uid == uid; });
    return profile ? *profile : nullptr;
}

} // namespace

FriendList::Profile FriendList::GetFriend(std::string_view uid) const
{
    return FindByUid(_friendsProfiles, uid);
}

std::vector<std::string> FriendList::GetFriendsUids(int platform) const
{
    std::vector<std::string> uids;
    for (const Profile& profile : _friendsProfiles)
        if (profile->SocialPlatform == platform)
            uids.push_back(profile->Uid.value_or(""));
    return uids;
}

void FriendList::SaveFriendData(const std::string& uid, const std::string& platformId, int platform)
{
    Profile profile = GetFriend(uid);
    if (!profile)
        profile = _friendsProfiles.emplace_back(std::make_shared<UserProfileClass>(UserProfileClass{uid, platformId}));
    profile->SocialPlatform = platform;
    profile->CopySocialData(_host.FriendSocialData(platform, platformId));
    _host.GameData().dispatch(GameDataClass::FRIEND_DATA_UPDATED, false, profile);
}

void FriendList::RemoveFriendDataByUid(std::string_view uid)
{
    // With duplicates the last one goes, whereas `GetFriend` finds the first. The local pointer
    // keeps the profile alive for the event once it has left the list.
    if (const Profile profile = FindByUid(_friendsProfiles | std::views::reverse, uid)) {
        std::erase(_friendsProfiles, profile);
        _host.GameData().dispatch(GameDataClass::FRIEND_DATA_REMOVED, false, profile);
    }
}

// Each friend is looked up again before saving, because a listener may have removed them meanwhile
// and `SaveFriendData` would add them back.
void FriendList::UpdateFriendsFromSocialData(int platform)
{
    // A copy, because listeners may change the list.
    for (const Profile& profile : std::vector(_friendsProfiles))
        if (profile->Uid && GetFriend(*profile->Uid))
            SaveFriendData(*profile->Uid, profile->PlatformId.value_or(""), platform);
}

void FriendList::Load(const core::Value& profiles)
{
    Clear();
    for (const auto& object : profiles.items()) {
        const Profile profile = _friendsProfiles.emplace_back(std::make_shared<UserProfileClass>());
        profile->FromJSON(object);
        const std::string uid = profile->Uid.value_or("");
        const std::string platformId = profile->PlatformId.value_or("");
        // The profile is already listed, so this refreshes it rather than adding another.
        if (!uid.empty() && !platformId.empty() && _host.IsSocialPlatformConnected(social_platform::FACEBOOK))
            SaveFriendData(uid, platformId, social_platform::FACEBOOK);
    }
}

} // namespace tovan
