#pragma once

#include "lib/social/SocialPlatformManagerClass.h"
#include "platform/scene/Tween.h"
#include "tovan/model/protocol/CommandAnswer.h"

#include <optional>

namespace tovan {

class GameClass;
class ServerResponseEvent;

/// The controller's side of the social platforms: it sets them up, reacts to their logins, and passes friends between
/// them, the server and the game state.
class SocialHookUp final : public core::Object {
public:
    using Platform = lib::SocialPlatformInterfaceClass;

    /// Friends' data younger than this are not asked for again.
    static constexpr int MINIMUM_GET_SERVER_FRIENDS_DATA_SECONDS = 3;

    explicit SocialHookUp(GameClass& game) : _game(game) {}

    /// Makes the platforms, and connects those that have kept a login.
    void InitialiseSocialPlatforms();
    /// Null until then.
    lib::SocialPlatformManagerClass* SocialPlatformManager() { return _manager ? &*_manager : nullptr; }
    /// Null when there is none of that type.
    Platform* GetSocialPlatform(int type) const;

    void LogIntoOutOfFacebook(bool login);
    /// The social network if it is connected, else Game Center if that is, else null.
    Platform* GetBestAvailableSocialPlatform() const;
    static bool IsMorePreferredSocialPlatform(int candidateType, int currentType);

    /// Shows the waiting alert. The game state dispatches `SERVER_FRIENDS_DATA_READY` with the answer, or else when
    /// the time is up.
    void GetServerFriendsData(double timeoutSeconds);
    const std::vector<CommandAnswer::Friends::Friend>& ServerFriendsData() const { return _serverFriendsData; }

    /// Takes the texts of a hosting page and the records of a platform.
    void ReceivedFromPlatformCallback(const core::Value& message);

private:
    void SetUp(Platform::Type type, const Platform::LoadingParameters& parameters);
    void SocialPlatformConnectedHandler(const lib::SocialEventClass& event);
    void OnNetworkConnected(Platform& network);
    void OnConnectionFailed(const lib::SocialEventClass& event);
    void OnFriendProfilesReceived(const lib::SocialEventClass& event);
    void OnFriendAdded(const ServerResponseEvent& answer);
    void OnServerFriendsData(const ServerResponseEvent& answer);
    void EndFriendsDataWait(bool announce);

    GameClass& _game;
    std::optional<lib::SocialPlatformManagerClass> _manager;
    std::vector<CommandAnswer::Friends::Friend> _serverFriendsData;
    int _friendsDataAskedAtSeconds = 0;
    scene::Tween _friendsDataTimeout;
};

} // namespace tovan
