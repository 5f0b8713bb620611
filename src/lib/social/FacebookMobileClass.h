#pragma once

#include "lib/social/FacebookClass.h"
#include "platform/core/Timer.h"

namespace lib {

/// The social network on a device, through its mobile kit. Without a kit it reports so once and then does nothing.
class FacebookMobileClass final : public FacebookClass {
public:
    explicit FacebookMobileClass(Hooks hooks) : FacebookClass(std::move(hooks)) {}

    void Initialise(const LoadingParameters& parameters) override;
    void Connect() override;
    void Disconnect() override;
    bool Authenticated() const override { return _sdk && _sdk->isLoggedIn(); }

    void MakeAppRequest(const std::string& title, const std::string& message, const std::string& data,
                        const Ids& friendIds) override;
    void ShowFriendInvite(const Ids& excludeIds, const Ids& inviteIds) override;
    void MakeNewsFeed(const FeedPost& post) override;
    void GetPublishActionsPermission() override;

private:
    void FacebookGraphRequest(const services::GraphRequest& request, const services::GraphCallback& callback) override;
    void GetPlayerDataComplete(const core::Value& reply, const core::Value& failure) override;
    void GetFriendProfilesComplete(const core::Value& reply, const core::Value& failure) override;
    void MakeOpenGraphStoryComplete(const core::Value& reply, const core::Value& failure) override;

    void HandleLogin(const services::SocialNetwork::LoginOutcome& outcome);
    void StartWatchdog();
    void LogOut(std::string_view eventType);
    void LoadFriendsPage(const std::string& url);
    void ShowDialog(std::string_view operation, std::string_view dialog, const core::Value& parameters,
                    const core::Callback<const core::Value&>& done) const;

    std::shared_ptr<services::SocialNetwork> _sdk;
    /// Ends a login that the player has come back from without answering.
    core::Timer _loginWatchdog;
};

} // namespace lib
