#pragma once

#include "lib/social/SocialPlatformInterfaceClass.h"
#include "platform/core/Numbers.h"

#include <set>

namespace lib {

/// What the mobile and the browser form of the social network share: the graph requests, and what is read from the
/// player's record.
class FacebookClass : public SocialPlatformInterfaceClass {
public:
    void Initialise(const LoadingParameters& parameters) override;
    void GetFriendProfiles() override;
    void GetAppRequests(const services::GraphCallback& callback) override;
    void DeleteAppRequests(const Ids& requestIds, const services::GraphCallback& callback) override;
    void PublishOpenGraphStory(const std::string& actionType, const core::Value& parameters);

    /// Asks the player; the outcome goes to the game's callback.
    virtual void GetPublishActionsPermission() = 0;
    bool HasPermission(std::string_view name) const { return _granted.contains(name); }
    void SetPublishActionsPermission(bool granted) { SetPermission("publish_actions", granted); }

    const std::string& CurrencyCode() const { return _currencyCode; }
    /// The player's units to a US dollar.
    double CurrencyRate() const { return _currencyRate; }
    double CurrencyOffset() const { return _currencyOffset; }
    const std::string& Locale() const { return _locale; }
    /// The app's page on the network, as the set-up gave it.
    const std::string& AppURL() const { return _appUrl; }

protected:
    explicit FacebookClass(Hooks hooks);

    virtual void FacebookGraphRequest(const services::GraphRequest& request,
                                      const services::GraphCallback& callback) = 0;
    void FacebookDeleteObject(const std::string& path, const services::GraphCallback& callback);
    virtual void GetPlayerDataComplete(const core::Value& reply, const core::Value& failure) = 0;
    virtual void GetFriendProfilesComplete(const core::Value& reply, const core::Value& failure) = 0;
    virtual void MakeOpenGraphStoryComplete(const core::Value& reply, const core::Value& failure) = 0;

    void RequestPlayerData();
    void ProcessPlayerData(const core::Value& record);
    /// Leads to `GetFriendProfilesComplete`, unless a newer fetch has begun by then.
    services::GraphCallback FriendsCallback();
    /// Replies still on their way belong to a login that is over.
    void DropPendingReplies();

    void TellPublishPermission(std::string_view result) const;
    /// Opens a dialog, and reports a fault in doing so under the operation's name.
    void OpenDialog(std::string_view operation, const std::function<void()>& open) const;
    /// "key:value,key:value", for error reports.
    static std::string Listing(const core::Value& record);

private:
    void UpdatePermissions(const core::Value& permissions);
    void SetPermission(const std::string& name, bool granted);
    std::string PersonFields() const;

    std::string _appNamespace;
    std::string _appUrl;
    int _pictureSize = 50;
    std::set<std::string, std::less<>> _granted;
    std::string _currencyCode;
    double _currencyRate = core::NOT_A_NUMBER;
    double _currencyOffset = core::NOT_A_NUMBER;
    std::string _locale;
    // The owners of the replies that are awaited. Replacing one drops its replies.
    std::shared_ptr<core::Object> _playerRequest;
    std::shared_ptr<core::Object> _friendsRequest;
};

} // namespace lib
