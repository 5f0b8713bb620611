#pragma once

#include "lib/social/FacebookClass.h"

namespace lib {

/// The social network from inside its own web page. The page holds the login and opens the dialogs, so the platform
/// connects by itself and never disconnects.
class FacebookCanvasClass final : public FacebookClass {
public:
    /// The function through which the page sends texts to the game.
    static constexpr std::string_view PAGE_CALLBACK = "sendToGame";

    explicit FacebookCanvasClass(Hooks hooks) : FacebookClass(std::move(hooks)) {}

    void Initialise(const LoadingParameters& parameters) override;
    bool Authenticated() const override { return true; }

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

    void HandleAuthentication(const core::Value& reply, const core::Value& failure);
    /// False when the step threw, which is reported with that prefix.
    bool Attempt(const std::string& prefix, const std::function<void()>& step) const;
    void AttemptToConnect(const std::string& prefix, const std::function<void()>& step);
    /// Nothing happens without a bridge.
    void CallPage(std::string_view function, const core::Value::List& arguments) const;
};

} // namespace lib
