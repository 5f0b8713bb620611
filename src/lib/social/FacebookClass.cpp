/*
 * Builds the graph requests common to both forms of the network and stores what the player's
 * record says about permissions, currency and locale. Subclasses send the requests and receive the
 * replies through virtual methods, then hand a good player record back to `ProcessPlayerData`,
 * which announces the connection. Each player or friends fetch has an owner object, and replacing
 * it makes earlier replies fall away. `Initialise` must run before requests are made, since paths
 * and field lists use its values.
 */
#include "lib/social/FacebookClass.h"

#include "lib/platforms/DeviceDetailsClass.h"

#include <fmt/format.h>

namespace lib {

namespace {

using Map = core::Value::Map;

constexpr int MOST_RECORDS = 5000;
constexpr int TALLEST_SMALL_SCREEN = 570;

} // namespace

FacebookClass::FacebookClass(Hooks hooks) : SocialPlatformInterfaceClass(FACEBOOK, "Facebook", "f", std::move(hooks)) {}

void FacebookClass::Initialise(const LoadingParameters& parameters)
{
    // A height of 570 still gets 50-pixel pictures; 571 gets 68.
    _pictureSize = DeviceDetailsClass::Obj->Height() <= TALLEST_SMALL_SCREEN ? 50 : 68;
    _appNamespace = parameters.appNamespace;
    _appUrl = parameters.appUrl;
}

void FacebookClass::GetFriendProfiles()
{
    // The old list and any reply still on its way are given up before the connection is checked,
    // so a call without a connection leaves the list empty and announces nothing.
    ClearFriends();
    _friendsRequest = std::make_shared<core::Object>();
    if (Connected())
        FacebookGraphRequest({SocialPlatformUid() + "/friends",
                              Map{{"fields", PersonFields() + ",games.fields(id)"}, {"limit", MOST_RECORDS}}},
                             FriendsCallback());
}

void FacebookClass::GetAppRequests(const services::GraphCallback& callback)
{
    if (Connected())
        FacebookGraphRequest({SocialPlatformUid() + "/apprequests", Map{{"limit", MOST_RECORDS}}}, callback);
}

// Sends one request per id, so the callback belongs to each deletion and not to the batch. An
// empty list sends nothing.
void FacebookClass::DeleteAppRequests(const Ids& requestIds, const services::GraphCallback& callback)
{
    if (Connected())
        for (const std::string& id : requestIds)
            FacebookDeleteObject("/" + id, callback);
}

void FacebookClass::PublishOpenGraphStory(const std::string& actionType, const core::Value& parameters)
{
    FacebookGraphRequest({"me/" + _appNamespace + ":" + actionType, parameters, "POST"},
                         {*this, &FacebookClass::MakeOpenGraphStoryComplete});
}

void FacebookClass::FacebookDeleteObject(const std::string& path, const services::GraphCallback& callback)
{
    FacebookGraphRequest({.path = path, .method = "DELETE"}, callback);
}

void FacebookClass::RequestPlayerData()
{
    _playerRequest = std::make_shared<core::Object>();
    // The callback is owned by the new object and not by the platform, so a second call silences
    // the first one's reply.
    FacebookGraphRequest({"/me", Map{{"fields", PersonFields() + ",permissions,currency,locale"}}},
                         {*_playerRequest, std::bind_front(&FacebookClass::GetPlayerDataComplete, this)});
}

void FacebookClass::ProcessPlayerData(const core::Value& record)
{
    SetPlayerSocialData(record);
    UpdatePermissions(record["permissions"]["data"]);
    const core::Value& currency = record["currency"];
    _currencyCode = currency["user_currency"].toText();
    // Rate, offset and locale fall back to their former values; the currency code has no such
    // fallback.
    _currencyRate = currency["usd_exchange_inverse"].toNumber(_currencyRate);
    _currencyOffset = currency["currency_offset"].toNumber(_currencyOffset);
    _locale = record["locale"].toText(_locale);
    // Comes last, because listeners to the connection event may read the fields filled above.
    BecomeConnected(Person::FromRecord(record));
}

// Needs an owner, so `GetFriendProfiles` or `DropPendingReplies` must have run before.
services::GraphCallback FacebookClass::FriendsCallback()
{
    return {*_friendsRequest, std::bind_front(&FacebookClass::GetFriendProfilesComplete, this)};
}

void FacebookClass::DropPendingReplies()
{
    _playerRequest = std::make_shared<core::Object>();
    _friendsRequest = std::make_shared<core::Object>();
}

void FacebookClass::TellPublishPermission(std::string_view result) const
{
    TellGame(Map{{"ORV_type", "GetPublishActionsPermission"}, {"result", result}});
}

void FacebookClass::OpenDialog(std::string_view operation, const std::function<void()>& open) const
{
    try {
        open();
    } catch (const std::exception& error) {
        ReportFatal(fmt::format("{}(): Error {}", operation, error.what()));
    }
}

std::string FacebookClass::Listing(const core::Value& record)
{
    std::string listing;
    Common::DebugPrintObjectKeyValues(record, 1, Common::LOG_SOCIAL, &listing);
    return listing;
}

// A null list clears every grant, but a present list only changes the permissions it names. With
// "email" and "publish_actions" granted, a list that holds just "publish_actions" as "declined"
// leaves "email" in place.
void FacebookClass::UpdatePermissions(const core::Value& permissions)
{
    if (permissions.isNull())
        _granted.clear();
    for (const core::Value& entry : permissions.items())
        if (entry.has("status"))
            SetPermission(entry["permission"].toText(), entry["status"] == "granted");
}

void FacebookClass::SetPermission(const std::string& name, bool granted)
{
    if (granted)
        _granted.insert(name);
    else
        _granted.erase(name);
}

// With a size of 50 this gives "name,picture.width(50).height(50)", to which callers append
// further fields after a comma.
std::string FacebookClass::PersonFields() const
{
    return fmt::format("name,picture.width({0}).height({0})", _pictureSize);
}

} // namespace lib
