#pragma once

#include "tovan/screens/social/FriendFilters.h"
#include "tovan/ui/PopupBaseClass.h"

namespace tovan {

/// Lets the player search their friends on the social network, and add one as a friend in the game or invite others.
class PopupAddFriendsClass final : public PopupBaseClass {
public:
    /// Offers to log in first if need be, and then opens when the network has sent the friends.
    static void TryToShowAddFriendsPopup();

    explicit PopupAddFriendsClass(FriendRecords networkFriends) : _networkFriends(networkFriends) {}

private:
    static void LogInAndShow();

    void initialize() override;
    void OnAction(const core::Event& event);

    FriendRecords _networkFriends;
};

} // namespace tovan
