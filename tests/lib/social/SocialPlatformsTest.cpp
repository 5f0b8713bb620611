/*
 * Takes the social platforms through login, profile, friends and sign-out against a network that
 * answers on command. FakeNetwork keeps the callbacks it is given, and a test calls them when an
 * answer is due, which allows late, failed and missing answers. Events, messages to the game and
 * errors all end up in one list, heard, so the tests check their order across all three. Services
 * and device details have to be in place before a platform is initialised.
 */
#include "lib/platforms/DeviceDetailsClass.h"
#include "lib/social/FacebookCanvasClass.h"
#include "lib/social/SocialPlatformManagerClass.h"
#include "platform/core/Json.h"
#include "platform/services/GameServices.h"
#include "platform/services/PageBridge.h"
#include "platform/services/Services.h"
#include "support/OffscreenDevice.h"

#include <gmock/gmock.h>

namespace lib {
namespace {

using Platform = SocialPlatformInterfaceClass;
using core::parseJson;
using testing::ElementsAre;
using testing::StartsWith;

// One permission is granted and one declined, since a permission that is merely listed must not
// count as given.
constexpr const char* PLAYER = R"({"id": 7, "name": "Heron Pond", "picture": {"data": {"url": "http://p/7"}},
    "permissions": {"data": [{"permission": "user_friends", "status": "granted"},
                             {"permission": "email", "status": "declined"}]}})";

/// Both forms of the social network and the page, answering only when the test says so.
struct FakeNetwork final : services::SocialNetwork, services::WebGraph, services::PageBridge {
    void start(const std::string&) override {}
    bool isLoggedIn() const override { return loggedIn; }
    void logIn(const std::vector<std::string>&, LoginCallback done) override { login = done; }
    void reauthorise(const std::vector<std::string>&, LoginCallback done) override { login = done; }
    void logOut() override { loggedIn = false; }
    void request(const services::GraphRequest&, services::GraphCallback done) override { reply = done; }
    void showDialog(std::string_view, const core::Value& parameters, core::Callback<const core::Value&>) override
    {
        dialog = parameters;
    }

    void start(const std::string&, services::GraphCallback done) override { reply = done; }
    // There is always another page, so whether to stop is left to the code under test.
    bool hasNextPage(const core::Value&) const override { return true; }
    void requestNextPage(const core::Value&, services::GraphCallback) override { calls.emplace_back("next page"); }

    core::Value call(std::string_view function, const core::Value::List&) override
    {
        // Notes the name of the function and also returns it as the page's answer.
        return calls.emplace_back(function);
    }
    void addCallback(std::string_view, core::Callback<const core::Value::List&> callback) override
    {
        toGame = callback;
    }

    bool loggedIn = false;
    LoginCallback login;
    services::GraphCallback reply;
    core::Value dialog;
    std::vector<std::string> calls;
    core::Callback<const core::Value::List&> toGame;
};

struct SocialPlatformsTest : testing::Test, support::OffscreenDevice {
    SocialPlatformsTest()
    {
        services.socialNetwork = network;
        services.webGraph = network;
        services.pageBridge = network;
        for (const std::string_view type : SocialEventClass::ALL_TYPES)
            manager.listen(type, manager, [this](const SocialEventClass& event) {
                // The error code is appended to the type, so an event without an error ends in 0.
                heard.push_back(std::string(event.type()) + std::to_string(event.ErrorCode()));
            });
    }

    FacebookClass& SetUpNetwork()
    {
        manager.InitialiseSocialPlatform(Platform::FACEBOOK, {.appId = "1"});
        // The cast to a reference throws if another kind of platform was made, which ends the test
        // at once.
        return dynamic_cast<FacebookClass&>(*manager.GetSocialPlatform(Platform::FACEBOOK));
    }

    FacebookClass& LogIn()
    {
        FacebookClass& platform = SetUpNetwork();
        // Has to come before Connect, which then skips the login and asks for the profile;
        // otherwise reply would still be empty on the next line but one.
        network->loggedIn = true;
        platform.Connect();
        network->reply(parseJson(PLAYER), {});
        return platform;
    }

    void ComeBack()
    {
        // The player leaves the game and returns, as when a login opens in another app.
        send(host::Lifecycle::Background);
        send(host::Lifecycle::Foreground);
    }

    // Empties the list, so each expectation covers only what came after the one before.
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    services::Services services;
    std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();
    // Optional so that a test can put another device in its place with emplace, before it sets up
    // a platform.
    std::optional<DeviceDetailsClass> details{std::in_place, DeviceDetailsClass::Host::OfCurrentDevice(), 570, 760};
    core::Object game;
    // Stands before manager, whose callbacks write to it, and is therefore destroyed after it.
    std::vector<std::string> heard;
    SocialPlatformManagerClass manager{
        {{game, [this](const core::Value& message) { heard.push_back(message["result"].toText(message.toText())); }},
         [this](const std::string& message, bool silent) {
             heard.push_back((silent ? "silent " : "fatal ") + message);
         }}};
};

TEST_F(SocialPlatformsTest, ALoginEndsInOneOfFourWays)
{
    FacebookClass& platform = SetUpNetwork();
    for (const char* error : {"APPLICATION_TURNED_OFF", "other"}) {
        platform.Connect();
        // The first error has a code of its own, 2; an unknown one gives 1.
        network->login({.error = error});
    }
    platform.Connect();
    // Coming back without an answer counts as cancelled, but only after a wait, as the answer may
    // arrive later than the player.
    ComeBack();
    run(1.1);
    EXPECT_THAT(Heard(), ElementsAre("SocialPlatformConnectionFailed2", "SocialPlatformConnectionFailed1",
                                     "SocialPlatformConnectionCancelled0"));

    platform.Connect();
    ComeBack();
    // This answer comes after the return but within the wait, so the login succeeds and no
    // cancellation follows in the 2 seconds below.
    network->login({.success = true});
    network->reply(parseJson(PLAYER), {});
    run(2);
    EXPECT_THAT(Heard(), ElementsAre("SocialPlatformConnected0"));
    EXPECT_EQ(platform.Uid() + platform.MyName() + platform.MyPictureURL(), "f7Heron Pondhttp://p/7");
    EXPECT_TRUE(platform.HasPermission("user_friends"));
    EXPECT_FALSE(platform.HasPermission("email"));

    platform.ShowFriendInvite({}, {"1", "2"});
    EXPECT_EQ(network->dialog["to"].toText(), "1,2");
    // An empty list is left out of the request altogether.
    EXPECT_FALSE(network->dialog.has("exclude_ids"));
}

TEST_F(SocialPlatformsTest, AFailedOrLateProfileConnectsNobodyAndWipesNothing)
{
    FacebookClass& platform = SetUpNetwork();
    network->loggedIn = true;
    platform.Connect();
    // A failed profile is reported silently and sends no event, and the platform can connect again
    // afterwards.
    network->reply({}, parseJson(R"({"message": "offline"})"));

    platform.Connect();
    platform.Disconnect();
    // The answer belongs to a login that Disconnect has ended, so it must not connect the player
    // after all.
    network->reply(parseJson(PLAYER), {});
    EXPECT_THAT(Heard(), ElementsAre(StartsWith("silent "), "SocialPlatformDisconnected0"));
    EXPECT_FALSE(platform.Connected());
}

TEST_F(SocialPlatformsTest, FriendsArePagedOverHttpOnlyAndANewFetchStartsAfresh)
{
    FacebookClass& platform = LogIn();
    const auto fetch = [&](const std::string& next) {
        platform.GetFriendProfiles();
        network->reply(parseJson(R"({"data": [{"id": "1"}], "paging": {"next": ")" + next + R"("}})"), {});
    };
    // The file exists and holds a valid page, so only a refusal of its address can explain the
    // error below.
    core::replaceFile(home.path() / "secret", R"({"data": [{"id": "secret"}]})");
    fetch("file://" + (home.path() / "secret").string());
    step(5);
    EXPECT_THAT(Heard(), ElementsAre("SocialPlatformConnected0", StartsWith("silent ")));

    device.http().setInterceptor([](const host::HttpRequest& request) {
        // The second page leads to an empty one that names yet another. Fetching has to stop at
        // the empty page, as following each link would never end.
        return host::HttpResponse{.body = request.url == "http://p/2"
                                              ? R"({"data": [{"id": "2"}], "paging": {"next": "http://p/3"}})"
                                              : R"({"data": [], "paging": {"next": "http://p/4"}})"};
    });
    fetch("http://p/2");
    // Overtakes the fetch before it, whose pages must neither add friends twice nor send a second
    // event.
    fetch("http://p/2");
    step(5);
    EXPECT_THAT(Heard(), ElementsAre("FriendProfilesReceived0"));
    EXPECT_THAT(platform.FriendsUids(), ElementsAre("f1", "f2"));
}

TEST_F(SocialPlatformsTest, TheCanvasConnectsThroughItsPage)
{
    // The app id comes from the page's parameters here, and the details have to be replaced before
    // the platform is made from them.
    details.emplace(DeviceDetailsClass::Host{{.loaderParameters = core::Value::Map{{"app_id", "1"}}}}, 570, 760);
    FacebookClass& platform = SetUpNetwork();
    // An empty answer means that nobody is logged in, so the page is asked to redirect; the answer
    // true then leads on to the profile.
    network->reply({}, {});
    EXPECT_THAT(network->calls, ElementsAre("redirect"));

    network->reply(true, {});
    network->reply(parseJson(PLAYER), {});
    platform.Disconnect();
    network->toGame({"type=INVITE_REQUEST;"});
    EXPECT_THAT(Heard(), ElementsAre("SocialPlatformConnected0", "cancelled", "type=INVITE_REQUEST;"));

    // The limit lies between these two sizes: one list makes the platform ask for another page and
    // the other ends the fetch, although hasNextPage says yes to both.
    for (const std::size_t friends : {2500, 2501}) {
        platform.GetFriendProfiles();
        network->reply(core::Value::List(friends), {});
    }
    EXPECT_THAT(Heard(), ElementsAre("FriendProfilesReceived0"));
    EXPECT_THAT(network->calls, ElementsAre("redirect", "next page"));
}

TEST_F(SocialPlatformsTest, WithoutAnAppIdOnlyADebugBuildGetsTheTestPlatform)
{
    manager.InitialiseSocialPlatform(Platform::FACEBOOK);
    // Connecting a platform that was not made has no effect and does not throw.
    manager.Connect(Platform::FACEBOOK);
    EXPECT_TRUE(manager.SocialPlatforms().empty());

    details.emplace(DeviceDetailsClass::Host{{.loaderUrl = "file:/"}}, 570, 760);
    for (int twice = 0; twice < 2; ++twice) {
        // The second round finds the platform in place: there is one connection event for two
        // calls, and the 13 friends are not doubled.
        manager.InitialiseSocialPlatform(Platform::FACEBOOK);
        manager.GetSocialPlatform(Platform::FACEBOOK)->GetFriendProfiles();
    }
    EXPECT_THAT(Heard(), ElementsAre("SocialPlatformConnected0", "FriendProfilesReceived0", "FriendProfilesReceived0"));
    EXPECT_EQ(manager.GetSocialPlatform(Platform::FACEBOOK)->FriendsUids().size(), 13U);
}

TEST_F(SocialPlatformsTest, ASignOutMadeElsewhereIsNoticedAfterComingBack)
{
    struct FakeGames final : services::GameServices {
        bool isSignedIn() const override { return signedIn; }
        // Answers within the call itself, so Connect is done as soon as it returns.
        void signIn() override { dispatch(SIGNED_IN); }
        void signOut() override {}
        std::string playerName() const override { return {}; }
        std::string playerIconUrl() const override { return {}; }
        void showAchievements() override {}
        void unlockAchievement(const std::string&) override {}
        void incrementAchievement(const std::string&, int) override {}
        void showLeaderboard(const std::string&) override {}
        void submitScore(const std::string&, double) override {}
        bool signedIn = true;
    };
    const auto games = std::make_shared<FakeGames>();
    services.gameServices = games;
    manager.InitialiseSocialPlatform(Platform::GOOGLE_PLAY_GAMES);
    manager.Connect(Platform::GOOGLE_PLAY_GAMES);
    // Coming back while still signed in must not send anything.
    ComeBack();
    run(1);

    games->signedIn = false;
    ComeBack();
    run(0.3);
    // A second return while the first is still being looked into. Nothing may be heard after these
    // 0.6 seconds, and just one event in the second that follows.
    ComeBack();
    run(0.3);
    EXPECT_THAT(Heard(), ElementsAre("SocialPlatformConnected0"));
    run(1);
    EXPECT_THAT(Heard(), ElementsAre("SocialPlatformDisconnected0"));
}

} // namespace
} // namespace lib
