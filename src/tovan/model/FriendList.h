#pragma once

#include "tovan/model/ModelHost.h"
#include "tovan/model/UserProfileClass.h"

#include <memory>

namespace tovan {

/// The profiles of the player's friends in the game. The game state owns it and dispatches its events, whose data are
/// the `Profile` concerned. Platforms are given by their types.
class FriendList final {
public:
    using Profile = std::shared_ptr<UserProfileClass>;

    explicit FriendList(ModelHost& host) : _host(host) {}

    const std::vector<Profile>& FriendsProfiles() const { return _friendsProfiles; }
    /// Null when there is no such friend.
    Profile GetFriend(std::string_view uid) const;
    std::vector<std::string> GetFriendsUids(int platform) const;

    /// Adds the friend if they are new, and takes their name and picture from the platform.
    void SaveFriendData(const std::string& uid, const std::string& platformId, int platform);
    void RemoveFriendDataByUid(std::string_view uid);
    void UpdateFriendsFromSocialData(int platform);

    /// Replaces the list by a JSON array of profiles.
    void Load(const core::Value& profiles);
    void Clear() { _friendsProfiles.clear(); }

private:
    ModelHost& _host;
    std::vector<Profile> _friendsProfiles;
};

} // namespace tovan
