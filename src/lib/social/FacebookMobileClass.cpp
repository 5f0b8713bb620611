/*
 * Runs the login, the graph requests and the dialogs through the device's kit. `Connect` either
 * uses a login the kit still holds or starts a new one, and both ways lead to the player's record,
 * which makes the platform connected. `_sdk` is set only when a kit exists and an app id was
 * given, so a null `_sdk` is the mark of a platform that is switched off. Logging out drops the
 * replies still awaited before the disconnection is announced.
 */
#include "lib/social/FacebookMobileClass.h"

#include "lib/locale/Loc.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "platform/services/Services.h"

namespace lib {

namespace {

using Map = core::Value::Map;
using LoginOutcome = services::SocialNetwork::LoginOutcome;

// How long the kit may take to answer after the app is back in front. An answer after 400 ms stops
// the timer; with none after 1000 ms the login counts as cancelled.
constexpr double LOGIN_GRACE_MS = 1000;

// Leaves the key out altogether when there are no ids; "1" and "2" become "1,2".
void SetIds(core::Value& parameters, std::string_view key, const std::vector<std::string>& ids)
{
    if (!ids.empty())
        parameters.set(key, core::join(ids, ","));
}

} // namespace

void FacebookMobileClass::Initialise(const LoadingParameters& parameters)
{
    FacebookClass::Initialise(parameters);
    const auto& sdk = services::Services::current().socialNetwork;
    if (!sdk) {
        ReportFatal("The social network's SDK extension is not supported on this platform.");
    } else if (parameters.appId.empty()) {
        ReportFatal("FacebookMobileClass expects a valid Facebook app_id in inLoadingParameters");
    } else {
        _sdk = sdk;
        _sdk->start(parameters.appId);
    }
}

void FacebookMobileClass::Connect()
{
    // A login kept by the kit skips the login dialog, but the platform is not connected until the
    // player's record has arrived.
    if (Authenticated()) {
        RequestPlayerData();
    } else if (_sdk) {
        // Listening starts before the login, so that a return to the app is noticed however soon
        // it comes.
        host::Device::current().listen(host::Device::FOREGROUND, *this, &FacebookMobileClass::StartWatchdog);
        _sdk->logIn({"public_profile", "email", "user_friends"}, {*this, &FacebookMobileClass::HandleLogin});
    }
}

void FacebookMobileClass::Disconnect()
{
    if (_sdk)
        LogOut(SocialEventClass::SOCIAL_PLATFORM_DISCONNECTED);
}

void FacebookMobileClass::MakeAppRequest(const std::string& title, const std::string& message, const std::string& data,
                                         const Ids& friendIds)
{
    core::Value parameters = Map{{"title", title}, {"message", message}, {"data", data}};
    SetIds(parameters, "to", friendIds);
    ShowDialog("FacebookMobileClass::MakeAppRequest", "apprequests", parameters,
               {*this, &FacebookMobileClass::TellGame});
}

void FacebookMobileClass::ShowFriendInvite(const Ids& excludeIds, const Ids& inviteIds)
{
    core::Value parameters =
        Map{{"title", Loc::T("Invite your friends", "IDS_FRIEND_INVITE_TITLE")},
            {"message", Loc::T("I'm playing 'VESSA'. Would you like to join me?", "IDS_FRIEND_INVITE_MESSAGE")},
            {"filters", "app_non_users"}};
    SetIds(parameters, "exclude_ids", excludeIds);
    SetIds(parameters, "to", inviteIds);
    // The null callback means that the game is not told how the invitation ended, unlike in
    // `MakeAppRequest`.
    ShowDialog("FacebookMobileClass::ShowFriendInvite", "apprequests", parameters, nullptr);
}

void FacebookMobileClass::MakeNewsFeed(const FeedPost& post)
{
    // Takes the result by value, because it adds the type by which the game can tell this message
    // from others.
    const auto done = [this](core::Value result) {
        result.set("ORV_type", "SHOWFEED");
        TellGame(result);
    };
    ShowDialog("FacebookMobileClass::MakeNewsFeed", "feed", post.ToRecord(), {*this, done});
}

void FacebookMobileClass::GetPublishActionsPermission()
{
    // Only passes the outcome on. The stored permissions stay as they are until
    // `SetPublishActionsPermission` or a new player record changes them.
    const auto done = [this](const LoginOutcome& outcome) {
        TellPublishPermission(outcome.success ? "success" : outcome.cancelled ? "cancelled" : "error");
    };
    if (Authenticated())
        _sdk->reauthorise({"publish_actions"}, {*this, done});
    else
        TellPublishPermission("no_connection");
}

// Without a kit the request is dropped and its callback is not called.
void FacebookMobileClass::FacebookGraphRequest(const services::GraphRequest& request,
                                               const services::GraphCallback& callback)
{
    if (_sdk)
        _sdk->request(request, callback);
}

// Neither kind of failure announces an event or changes the connected state.
void FacebookMobileClass::GetPlayerDataComplete(const core::Value& reply, const core::Value& failure)
{
    // Silent, because a kept login meets this at every start without a network, and a fatal error wipes offline play.
    if (!failure.isNull() || reply.isNull())
        ReportSilently("FacebookMobileClass::GetPlayerDataComplete inFailure = " + Listing(failure));
    else if (reply.has("error"))
        ReportSilently("FacebookMobileClass::GetPlayerDataComplete encountered error " + Listing(reply));
    else
        ProcessPlayerData(reply);
}

void FacebookMobileClass::GetFriendProfilesComplete(const core::Value& reply, const core::Value& failure)
{
    // A failed page ends the fetch without the received event, though friends from earlier pages
    // stay in the lists.
    if (reply["data"].isNull()) {
        ReportSilently("FacebookMobileClass::GetFriendProfilesComplete inResponse = null, inFailure: " +
                       Listing(failure));
        return;
    }
    ProcessFriendProfiles(reply["data"]);
    // An empty page ends the walk even if it names a next one. The event goes out once, after the
    // last page.
    if (reply["data"].size() > 0 && reply["paging"].has("next"))
        LoadFriendsPage(reply["paging"]["next"].toText());
    else
        Announce(SocialEventClass::FRIEND_PROFILES_RECEIVED);
}

void FacebookMobileClass::MakeOpenGraphStoryComplete(const core::Value& reply, const core::Value&)
{
    if (!reply.has("id"))
        ReportSilently("FacebookMobileClass.MakeOpenGraphStoryComplete has error response: " + core::toJson(reply));
}

// Reached from the kit's answer or from the watchdog. Both the listener and the timer are ended
// first, so that a login already answered is not cancelled later. A cancelled login also logs the
// kit out, whereas a failed one is only announced.
void FacebookMobileClass::HandleLogin(const LoginOutcome& outcome)
{
    host::Device::current().unlisten(*this);
    _loginWatchdog.stop();
    if (outcome.success)
        RequestPlayerData();
    else if (outcome.cancelled)
        LogOut(SocialEventClass::SOCIAL_PLATFORM_CONNECTION_CANCELLED);
    else
        Announce(SocialEventClass::SOCIAL_PLATFORM_CONNECTION_FAILED,
                 outcome.error == "APPLICATION_TURNED_OFF" ? SocialEventClass::ERROR_APPLICATION_TURNED_OFF
                                                           : SocialEventClass::ERROR_GENERIC);
}

void FacebookMobileClass::StartWatchdog()
{
    _loginWatchdog.startOnce(LOGIN_GRACE_MS, {*this, [this] { HandleLogin({.cancelled = true}); }});
}

// Uses `_sdk` unchecked, so callers must know that it is set. Pending replies are dropped before
// the announcement, since a late player record would make the platform connected again.
void FacebookMobileClass::LogOut(std::string_view eventType)
{
    _sdk->logOut();
    DropPendingReplies();
    BecomeDisconnected(eventType);
}

void FacebookMobileClass::LoadFriendsPage(const std::string& url)
{
    // The HTTP client refuses every scheme but http and https, so a hostile link reaches no file.
    const auto done = [page = FriendsCallback()](const host::HttpResponse& response) {
        // A failed request and a body that does not parse both become a null reply, which
        // `GetFriendProfilesComplete` reports. The error text is passed on success too, but is
        // read only when the reply has no data.
        const auto reply = response.ok() ? core::tryParseJson(response.body) : std::nullopt;
        page(reply.value_or(nullptr), Map{{"error", response.ok() ? "the page is not a list" : response.error}});
    };
    // Two owners guard this reply: the platform for the HTTP answer, and the current friends fetch
    // for `page`. A newer fetch therefore also silences a page requested by an older one.
    host::Device::current().http().send({.url = url}, {*this, done});
}

void FacebookMobileClass::ShowDialog(std::string_view operation, std::string_view dialog, const core::Value& parameters,
                                     const core::Callback<const core::Value&>& done) const
{
    if (_sdk)
        OpenDialog(operation, [&] { _sdk->showDialog(dialog, parameters, done); });
}

} // namespace lib
