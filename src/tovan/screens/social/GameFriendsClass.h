#pragma once

#include "platform/core/Event.h"
#include "platform/core/Timer.h"
#include "tovan/model/UserProfileClass.h"

namespace tovan {

/// Adds and removes friends through the game server, invites those who do not play, and tells the player how it went.
/// The controller owns the one instance.
class GameFriendsClass final : public core::Object {
public:
    static inline core::Ref<GameFriendsClass> Obj;

    GameFriendsClass() { Obj = this; }

    static void AddFriend(const std::string& socialId);
    /// Asks first.
    static void RemoveFriend(const UserProfileClass& profile);
    /// Without ids the dialog offers all friends who do not play.
    static void InviteFacebookFriends(const std::vector<std::string>& socialIds = {});
    static bool IsValidFriendProperty(std::string_view text) { return !text.empty(); }

    /// Called when the player has acknowledged a new friend.
    core::Callback<> FriendAddedCallback;

private:
    /// Tells the player when the server cannot be asked.
    static bool CheckServerAvailability();
    static void ShowServerUnreachable();

    void AwaitAnswer(const std::string& socialId);
    void EndWait();
    void GiveUp();
    void OnFriendDataUpdated(const core::Event& event);
    void OnFriendNotPlayer(const core::Event& event);

    std::string _awaitedSocialId;
    core::Timer _timeout;
};

} // namespace tovan
