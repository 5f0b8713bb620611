#pragma once

#include "lib/platforms/PlatformInterfaceClass.h"
#include "lib/social/SocialEventClass.h"
#include "platform/services/SocialNetwork.h"

namespace lib {

/// An outside service that knows the player as a person. Each does what it can of these operations and ignores the
/// rest; outcomes arrive as `SocialEventClass` events. The manager owns one of each type.
class SocialPlatformInterfaceClass : public core::EventDispatcher {
public:
    enum Type { FACEBOOK, GAME_CENTER, GOOGLE_PLAY_GAMES, SOCIAL_PLATFORM_TYPE_COUNT, UNKNOWN = 255 };

    using Hooks = PlatformInterfaceClass::Hooks;
    using Ids = std::vector<std::string>;

    struct LoadingParameters {
        std::string appId;
        std::string appNamespace;
        /// The app's page on the social network.
        std::string appUrl;
    };

    struct FeedPost {
        std::string name;
        std::string caption;
        std::string description;
        std::string ref;
        std::string picture;
        std::string source;
        std::string link;

        core::Value ToRecord() const;
    };

    virtual void Initialise(const LoadingParameters&) {}
    virtual void Connect() {}
    virtual void Disconnect() {}
    /// Whether the service holds a login, so that `Connect` needs nothing of the player.
    virtual bool Authenticated() const { return false; }
    /// Empties the friend lists and fetches them anew.
    virtual void GetFriendProfiles() { ClearFriends(); }

    virtual void GetAppRequests(const services::GraphCallback&) {}
    virtual void DeleteAppRequests(const Ids& /*requestIds*/, const services::GraphCallback&) {}
    virtual void MakeAppRequest(const std::string& /*title*/, const std::string& /*message*/,
                                const std::string& /*data*/, const Ids& /*friendIds*/)
    {
    }
    virtual void ShowFriendInvite(const Ids& /*excludeIds*/, const Ids& /*inviteIds*/) {}
    virtual void MakeNewsFeed(const FeedPost&) {}

    // These take the service's own ids.
    virtual void ShowPlatformAchievementsUI() {}
    virtual void UnlockAchievement(const std::string& /*id*/) {}
    virtual void UpdateAchievementProgress(const std::string& /*id*/, double /*progress*/) {}
    virtual void ShowPlatformLeaderboardsUI(const std::string& /*id*/) {}
    virtual void UpdateLeaderboardScore(const std::string& /*id*/, double /*score*/) {}

    Type SocialPlatformType() const { return _type; }
    const std::string& SocialPlatformName() const { return _name; }
    /// Logged in, and with the player's data at hand.
    bool Connected() const { return _connected; }
    const std::string& SocialPlatformUid() const { return _player.id; }
    std::string Uid() const { return _uidPrefix + _player.id; }
    const std::string& MyName() const { return _player.name; }
    const std::string& MyPictureURL() const { return _player.pictureUrl; }
    const core::Value& PlayerSocialData() const { return _playerSocialData; }
    void SetPlayerSocialData(core::Value record) { _playerSocialData = std::move(record); }

    // Three parallel lists.
    const Ids& FriendsPlatformUids() const { return _friendsPlatformUids; }
    const Ids& FriendsUids() const { return _friendsUids; }
    const core::Value::List& FriendsSocialDataList() const { return _friendsSocialData; }

    /// What the game reads from a player's or a friend's record.
    struct Person {
        std::string id;
        std::string name;
        std::string pictureUrl;

        static Person FromRecord(const core::Value& record);
    };

protected:
    SocialPlatformInterfaceClass(Type type, std::string name, std::string uidPrefix, Hooks hooks);

    // These change the connection and announce it.
    void BecomeConnected(Person player);
    void BecomeDisconnected(std::string_view eventType, SocialEventClass::Error error = SocialEventClass::ERROR_NONE);
    void Announce(std::string_view eventType, SocialEventClass::Error error = SocialEventClass::ERROR_NONE);

    void ClearFriends();
    /// Appends the records of the list.
    void ProcessFriendProfiles(const core::Value& records);

    /// Reports that stop nothing.
    void ReportSilently(const std::string& message) const { _hooks.HandleErrorFunction(message, true); }
    /// Reports of faults that leave the platform unusable.
    void ReportFatal(const std::string& message) const { _hooks.HandleErrorFunction(message, false); }
    void TellGame(const core::Value& textOrRecord) const { _hooks.ReceivedFromPlatformCallback(textOrRecord); }
    void Log(std::string_view text) const { _hooks.OutputDebugFunction(text, Common::LOG_SOCIAL); }

private:
    Type _type;
    std::string _name;
    std::string _uidPrefix;
    Hooks _hooks;
    bool _connected = false;
    Person _player;
    core::Value _playerSocialData;
    Ids _friendsPlatformUids;
    Ids _friendsUids;
    core::Value::List _friendsSocialData;
};

} // namespace lib
