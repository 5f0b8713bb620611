/*
 * Connects through two partners: the graph package carries the login and data requests, while the
 * page bridge carries dialogs and messages. An authentication reply leads to a request for the
 * player's record, whose reply fills the state kept in the base class and announces the
 * connection. Graph calls run inside `Attempt` and dialogs inside `OpenDialog`, so an exception
 * there ends as a report. One that reaches `AttemptToConnect` is also announced as a failed
 * connection.
 */
#include "lib/social/FacebookCanvasClass.h"

#include "lib/platforms/DeviceDetailsClass.h"
#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/services/PageBridge.h"
#include "platform/services/Services.h"

namespace lib {

namespace {

/// A reply with no more friends than this is taken to be complete, whatever its paging says.
constexpr std::size_t FRIENDS_BEFORE_PAGING = 2500;

// Throws rather than returning null, so callers use it inside `Attempt`, which turns the exception
// into a report.
services::WebGraph& Graph()
{
    const auto& graph = services::Services::current().webGraph;
    return graph ? *graph : throw std::runtime_error(" the page offers no graph package");
}

} // namespace

void FacebookCanvasClass::Initialise(const LoadingParameters& parameters)
{
    // Must come before the login starts: the player request that follows it builds its field list
    // from the picture size chosen here.
    FacebookClass::Initialise(parameters);
    AttemptToConnect("[catch FacebookCanvasClass::Initialise] Error", [&] {
        Graph().start(parameters.appId, {*this, &FacebookCanvasClass::HandleAuthentication});
        const auto fromPage = [this](const core::Value::List& arguments) { TellGame(core::Value(arguments)[0]); };
        // A missing bridge is no error: the login goes on, but the page then has no way to send
        // texts to the game.
        if (const auto& page = services::Services::current().pageBridge)
            page->addCallback(PAGE_CALLBACK, {*this, fromPage});
    });
}

void FacebookCanvasClass::MakeAppRequest(const std::string& title, const std::string& message, const std::string& data,
                                         const Ids& friendIds)
{
    // The ids travel as a list here, whereas `ShowFriendInvite` sends each group as one text such
    // as "1,2".
    const core::Value::List ids(friendIds.begin(), friendIds.end());
    OpenDialog("FacebookCanvasClass::MakeAppRequest", [&] { CallPage("MakeAppRequest", {title, message, data, ids}); });
}

void FacebookCanvasClass::ShowFriendInvite(const Ids& excludeIds, const Ids& inviteIds)
{
    // Outside the network's own page the call ends with no dialog and no report.
    if (DeviceDetailsClass::Obj->ClientLocationOnFacebook())
        OpenDialog("FacebookCanvasClass::ShowFriendInvite", [&] {
            CallPage("ShowFriendInvite", {core::join(excludeIds, ","), core::join(inviteIds, ",")});
        });
}

void FacebookCanvasClass::MakeNewsFeed(const FeedPost& post)
{
    OpenDialog("FacebookCanvasClass::MakeNewsFeed", [&] { CallPage("MakeNewsFeed", {post.ToRecord()}); });
}

// The answer does not come back from this call. The game is told by `GetPlayerDataComplete`, once
// a player record has arrived.
void FacebookCanvasClass::GetPublishActionsPermission()
{
    CallPage("promptForPublishActionsPermission", {});
}

void FacebookCanvasClass::FacebookGraphRequest(const services::GraphRequest& request,
                                               const services::GraphCallback& callback)
{
    Attempt("[catch FacebookCanvasClass::FacebookGraphRequest] " + request.path + " Error",
            [&] { Graph().request(request, callback); });
}

void FacebookCanvasClass::GetPlayerDataComplete(const core::Value& reply, const core::Value& failure)
{
    if (!failure.isNull()) {
        ReportSilently("[catch FacebookCanvasClass::GetPlayerDataComplete] Error = " + Listing(failure));
        TellPublishPermission("error");
        return;
    }
    ProcessPlayerData(reply);
    // Reads what `ProcessPlayerData` has just stored, so it must follow it. The message goes out
    // after each processed record, also after the first login, when the game has not asked for it.
    TellPublishPermission(HasPermission("publish_actions") ? "success" : "cancelled");
}

void FacebookCanvasClass::GetFriendProfilesComplete(const core::Value& reply, const core::Value& failure)
{
    if (!failure.isNull()) {
        ReportSilently("FacebookCanvasClass::GetFriendProfilesComplete Error = " + Listing(failure));
        return;
    }
    Attempt("[catch FacebookCanvasClass] GetFriendProfilesComplete Error", [&] {
        ProcessFriendProfiles(reply);
        // The count is the running total over the pages so far. At 2500 friends the fetch ends and
        // is announced even if a next page exists; at 2501 that page is requested and the event
        // waits for its reply.
        if (Graph().hasNextPage(reply) && FriendsUids().size() > FRIENDS_BEFORE_PAGING)
            Graph().requestNextPage(reply, FriendsCallback());
        else
            Announce(SocialEventClass::FRIEND_PROFILES_RECEIVED);
    });
}

void FacebookCanvasClass::MakeOpenGraphStoryComplete(const core::Value& reply, const core::Value& failure)
{
    if (!reply.has("id"))
        ReportSilently("FacebookCanvasClass.MakeOpenGraphStoryComplete has error response: " + core::toJson(reply));
    if (!failure.isNull())
        ReportSilently("FacebookCanvasClass.MakeOpenGraphStoryComplete Failure: " + core::toJson(failure));
}

// A null reply means there is no login, so the page is asked to redirect; any other reply moves on
// to the player's record.
void FacebookCanvasClass::HandleAuthentication(const core::Value& reply, const core::Value&)
{
    AttemptToConnect("[catch FacebookCanvasClass::HandleAuthentication] Error",
                     [&] { reply.isNull() ? CallPage("redirect", {}) : RequestPlayerData(); });
}

// Catches what derives from `std::exception`; anything else thrown passes through to the caller.
bool FacebookCanvasClass::Attempt(const std::string& prefix, const std::function<void()>& step) const
{
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        ReportFatal(prefix + error.what());
        return false;
    }
}

void FacebookCanvasClass::AttemptToConnect(const std::string& prefix, const std::function<void()>& step)
{
    if (!Attempt(prefix, step))
        Announce(SocialEventClass::SOCIAL_PLATFORM_CONNECTION_FAILED, SocialEventClass::ERROR_GENERIC);
}

void FacebookCanvasClass::CallPage(std::string_view function, const core::Value::List& arguments) const
{
    if (const auto& page = services::Services::current().pageBridge)
        Log(page->call(function, arguments).toText());
}

} // namespace lib
