/*
 * Sends friend additions and removals to the game server and turns the outcome into alerts. For an
 * addition, AwaitAnswer sets up the listeners, a timer and the waiting alert before the request
 * goes out, and whichever ending comes first calls EndWait and then shows its own alert. The
 * awaited social id ties a friend announcement to the request. A removal asks the player first and
 * does not wait for the server's answer.
 */
#include "tovan/screens/social/GameFriendsClass.h"

#include "lib/locale/Loc.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/protocol/ResultCode.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"
#include "tovan/shell/SocialHookUp.h"

namespace tovan {

namespace {

using lib::AlertType;
using lib::Loc;

constexpr double ADD_TIMEOUT_MS = 15'000;
/// Names come in any script.
constexpr bool INTERNATIONAL = true;

void ShowUnavailable(std::string message)
{
    GameClass::ShowAlertOk(std::move(message), Loc::T("Cannot add/remove friends", "IDS_ADD_FRIEND_UNAVAILABLE_TITLE"),
                           AlertType::ALERT_STOP);
}

} // namespace

void GameFriendsClass::AddFriend(const std::string& socialId)
{
    if (!CheckServerAvailability())
        return;
    // The listeners go in before the request leaves, so that no answer can come ahead of them.
    Obj->AwaitAnswer(socialId);
    GameClass::Obj->ServerPhp().UpdateServerFriendsDataAdd(socialId);
}

void GameFriendsClass::RemoveFriend(const UserProfileClass& profile)
{
    // Keeps a copy of the uid, since the player answers after this method has returned and the
    // profile may be gone by then. The connection is checked when the player answers, not when the
    // question is put. The friend leaves the local list as soon as the request is made.
    const auto remove = [uid = profile.Uid.value_or("")] {
        if (!CheckServerAvailability())
            return;
        GameClass::Obj->ServerPhp().UpdateServerFriendsDataRemove(uid);
        GameClass::Obj->GameData().Friends().RemoveFriendDataByUid(uid);
    };
    GameClass::ShowAlertYesNo(Loc::T("Would you like to remove '" + profile.Name + "' from your friend's list?",
                                     "IDS_ADD_FRIEND_ASK_REMOVE", {profile.Name}),
                              Loc::T("Remove friend?", "IDS_ADD_FRIEND_ASK_REMOVE_TITLE"), AlertType::ALERT_STOP,
                              {*Obj, remove}, {}, {}, INTERNATIONAL);
}

void GameFriendsClass::InviteFacebookFriends(const std::vector<std::string>& socialIds)
{
    if (auto* network = GameClass::Obj->Social().GetSocialPlatform(social_platform::FACEBOOK))
        network->ShowFriendInvite({}, socialIds);
}

// False means that the player has already been told why, so a caller just returns. The network is
// tested first, so a player without a connection is told to connect and not that the servers are
// down.
bool GameFriendsClass::CheckServerAvailability()
{
    if (!GameClass::Obj->ClientPlatform().HasNetworkConnection())
        ShowUnavailable(Loc::T("Please connect to the Internet before adding/removing friends.",
                               "IDS_ADD_FRIEND_NO_NETWORK_MESSAGE"));
    else if (GameClass::Obj->ServerIsOffline())
        ShowServerUnreachable();
    else
        return true;
    return false;
}

void GameFriendsClass::ShowServerUnreachable()
{
    ShowUnavailable(Loc::T("VESSA servers are currently unreachable. Please try again in a short while.",
                           "IDS_ADD_FRIEND_SERVER_OFFLINE_MESSAGE", {"VESSA"}));
}

void GameFriendsClass::AwaitAnswer(const std::string& socialId)
{
    _awaitedSocialId = socialId;
    GameDataClass& gameData = GameClass::Obj->GameData();
    gameData.listen(GameDataClass::FRIEND_DATA_UPDATED, *this, &GameFriendsClass::OnFriendDataUpdated);
    gameData.listen(GameDataClass::FRIEND_NOT_PLAYER, *this, &GameFriendsClass::OnFriendNotPlayer);

    // A bare "ok" may answer an earlier removal, so it is left to the time-out.
    ServerInterfaceClass& server = GameClass::Obj->ServerPhp();
    // Only a result other than OK ends the wait here; success shows itself through the friend
    // data.
    server.listen(ServerResponseEvent::UPDATE_SERVER_FRIENDS_DATA, *this, [this](const ServerResponseEvent& answer) {
        if (answer.Result() != ResultCode::OK)
            GiveUp();
    });
    server.listen(ServerInterfaceClass::CHANGE, *this, [this] {
        if (GameClass::Obj->ServerIsOffline())
            GiveUp();
    });
    // Also covers an answer that never comes: after 15 seconds the player is told that the servers
    // cannot be reached.
    _timeout.startOnce(ADD_TIMEOUT_MS, {*this, &GameFriendsClass::GiveUp});
    AppClass::Obj->RootInstance().ShowWaitingForServerAlert();
}

// Each ending calls this before its own alert. Without it the timer could still report a failure
// after a success, and the waiting alert would stay up.
void GameFriendsClass::EndWait()
{
    _timeout.stop();
    GameClass::Obj->GameData().unlisten(*this);
    GameClass::Obj->ServerPhp().unlisten(*this);
    AppClass::Obj->RootInstance().HideWaitingForServerAlert();
}

void GameFriendsClass::GiveUp()
{
    EndWait();
    ShowServerUnreachable();
}

void GameFriendsClass::OnFriendDataUpdated(const core::Event& event)
{
    // A refresh from the social network announces every friend the same way.
    const UserProfileClass& profile = *event.data<FriendList::Profile>();
    // If the wait is for B and a refresh announces A and then B, A is passed over and B ends the
    // wait.
    if (profile.PlatformId != _awaitedSocialId)
        return;
    EndWait();
    // A friend without a name gets the general wording. The lambda reads FriendAddedCallback when
    // the alert is acknowledged, so a callback set while the alert is up still counts.
    GameClass::ShowAlertOk(
        IsValidFriendProperty(profile.Name)
            ? Loc::T("You have added\n" + profile.Name, "IDS_ADD_FRIEND_SUCCESS_MESSAGE", {profile.Name})
            : Loc::T("You have added\nyour friend to Vessa ", "IDS_ADD_FRIEND_UNKNOWN_SUCCESS_MESSAGE"),
        Loc::T("Success!", "IDS_SUCCESS"), AlertType::ALERT_SUCCESS, {*this, [this] { FriendAddedCallback(); }}, {},
        INTERNATIONAL);
}

void GameFriendsClass::OnFriendNotPlayer(const core::Event& event)
{
    EndWait();
    const auto& socialId = event.data<std::string>();
    const std::string name =
        GameClass::Obj->Host().FriendSocialData(social_platform::FACEBOOK, socialId)["name"].toText();
    // The lambda holds its own copy of the id, because the event is over by the time the player
    // answers.
    GameClass::ShowAlertYesNo(
        Loc::T(name + " is not playing VESSA.\nWould you like to invite him/her to play this game?",
               "IDS_ADD_FRIEND_NOT_PLAYER_MESSAGE", {name, "VESSA"}),
        Loc::T("Invite friend?", "IDS_ADD_FRIEND_NOT_PLAYER_TITLE"), AlertType::ALERT_STOP,
        {*this, [socialId] { InviteFacebookFriends({socialId}); }}, {}, {}, INTERNATIONAL);
}

} // namespace tovan
