/*
 * Plays whole journeys of the game through the login to the social network and what hangs on it:
 * friends, the game services' scores, the player's identity and the reset of the account. A test
 * builds its own Journey from an account and settings, starts it, then mixes direct calls into the
 * running game with scripts that wait for a text and press a button. The results are read from
 * both ends, from the game's objects and screen and from what was posted to the server.
 */
#include "lib/social/FacebookClass.h"
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "support/Journey.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/screens/social/GameFriendsClass.h"
#include "tovan/screens/social/GameSocialClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/PlayerIdentity.h"
#include "tovan/shell/SocialHookUp.h"

namespace tovan {
namespace {

using support::Journey;

// Looks the platform up in the running game. The tests ask anew after a restart instead of keeping
// the reference across it.
SocialHookUp::Platform& Network(Journey& journey)
{
    return *journey.game().Social().GetSocialPlatform(social_platform::FACEBOOK);
}

// Needs a started journey whose account is called My Pond, as the dialog is awaited by that name.
// The two seconds at the end let the answers to the login arrive before a caller checks them.
void LogIn(Journey& journey)
{
    journey.game().Social().LogIntoOutOfFacebook(true);
    journey.play("until 2 Log in as My Pond?");
    journey.shot("social-login");
    journey.press("Log in");
    journey.wait(2);
}

TEST(SocialLogin, IsKeptFetchesEveryPageOfFriendsAndSurvivesAStartWithoutANetwork)
{
    core::Value friends;
    // Ids 5000 to 5599 make 600 friends. The 608 expected below therefore include 8 that do not
    // come from these settings, and a fetch that stopped at an earlier page would fall short.
    for (int id = 5000; id < 5600; ++id)
        friends.push(core::Value::Map{{"id", id}, {"name", "Pool " + std::to_string(id)}});
    Journey journey(
        {.account = Journey::ADULT_KOI, .settings = core::Value::Map{{"socialId", "77"}, {"socialFriends", friends}}});
    journey.start();
    LogIn(journey);
    EXPECT_EQ(Network(journey).FriendsUids().size(), 608U);
    // The cast to a reference throws if the platform is of another class, which fails the test.
    const std::string& appUrl = dynamic_cast<const lib::FacebookClass&>(Network(journey)).AppURL();
    EXPECT_EQ(appUrl, journey.game().ServerPhp().Fb_appURL());
    // Two empty addresses would pass the comparison above.
    EXPECT_FALSE(appUrl.empty());
    journey.expectSameBooks();
    EXPECT_THAT(core::toJson(journey.posted("CommunicationsTick")), testing::HasSubstr("SET_FACEBOOK_ID|77"));

    // A start without a network must reach the pond unconnected but must not forget the login: the
    // start after it connects with no second LogIn.
    journey.restart();
    journey.play("network off");
    journey.start();
    journey.wait(1);
    EXPECT_FALSE(Network(journey).Connected());
    EXPECT_EQ(journey.screen(), "pond");

    journey.restart();
    journey.start();
    journey.wait(1);
    EXPECT_TRUE(Network(journey).Connected());
}

TEST(SocialLogin, AnIdThatTheServerCannotTakeIsToldAtTheStartAndNeverLogsIn)
{
    // One id is too long, the other holds the bar that separates the parts of a tick's entry, so
    // SET_FACEBOOK_ID|77|78 would read as one part too many.
    for (const std::string& id : {std::string(70, '7'), std::string("77|78")}) {
        // The capture begins before the journey is built, so a message from the constructor counts
        // as well as one from the start. Reading it ends the capture, and the next id begins a new
        // one.
        testing::internal::CaptureStderr();
        Journey journey({.account = Journey::ADULT_KOI, .settings = core::Value::Map{{"socialId", id}}});
        journey.start();
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::HasSubstr("settings.json gives a socialId that the game's server cannot take"));
        journey.game().Social().LogIntoOutOfFacebook(true);
        journey.play("until 2 Cannot connect to");
        EXPECT_FALSE(Network(journey).Connected());

        // Nor does a login that the network kept from an earlier id.
        journey.restart(10, [&] { core::replaceFile(journey.home() / "social-login.json", R"(["public_profile"])"); });
        journey.start();
        journey.wait(1);
        EXPECT_FALSE(Network(journey).Connected());
        journey.expectSameBooks();
        // The bare word is sought, so an entry with any id, whole or cut, fails the test.
        EXPECT_THAT(core::toJson(journey.posted("CommunicationsTick")), testing::Not(testing::HasSubstr("FACEBOOK")));
    }
}

TEST(SocialLogin, AddingAFriendAlwaysEndsItsWait)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();
    LogIn(journey);

    GameFriendsClass::AddFriend("1001");
    journey.play("until 2 You have added\npress Ok");
    EXPECT_EQ(journey.game().GameData().Friends().FriendsProfiles().at(0)->Name, "Heron Pond");

    GameFriendsClass::AddFriend("1006");
    journey.play("until 2 Turtle Shallows is not playing\npress Yes\nuntil 2 Would you like to join me?\npress Send");
    // The invitation must go to the very friend who was asked for.
    EXPECT_EQ(journey.outbox("social").back()["parameters"]["to"].toText(), "1006");

    // Neither the answer to a removal nor the time-out of the ranking's scores ends the wait.
    journey.game().Social().GetServerFriendsData(7);
    // The removal is sent under a latency of 3 and the addition under 60. The removal's answer
    // thus falls into the 14 seconds below, while the addition's is still out.
    journey.play("wait 1\nlatency 3");
    GameFriendsClass::RemoveFriend(*journey.game().GameData().Friends().FriendsProfiles().at(0));
    journey.play("wait 1\npress Yes\nlatency 60");
    GameFriendsClass::AddFriend("1002");
    // The wait still shows after 14 seconds and must give way within 2 more, long before the 60
    // seconds of latency are over.
    journey.wait(14);
    EXPECT_TRUE(journey.shows("Waiting for server"));
    journey.play("until 2 currently unreachable\npress Ok\nlatency 0");

    // Here each request fails at once, with no time-out involved, so one second is enough for the
    // message.
    journey.intercept([](const host::HttpRequest&) { return host::HttpResponse{host::HttpOutcome::IoError}; });
    GameFriendsClass::AddFriend("1003");
    journey.play("until 1 currently unreachable\npress Ok");
    EXPECT_FALSE(journey.shows("Waiting for server"));
}

TEST(SocialLogin, AGameServicesScreenSignsInFirstAndShowsTheScore)
{
    core::Value account = core::parseJson(Journey::ADULT_KOI);
    // The 9 set here is the best score that the board must show.
    account.set("dp", 9);
    Journey journey({.account = core::toJson(account)});
    journey.start();
    // Called once, without a sign-in: the board must open by itself after the sign-in.
    GameSocialClass::ShowGameServiceDefaultLeaderboardsUI();
    journey.play("until 2 Sign in as\npress Sign in\nuntil 2 Best score of My Pond: 9");
    journey.shot("game-services");
}

TEST(SocialLogin, APreferredNetworkGivesItsIdentityUnlessTheProfileHasItsIdAlready)
{
    Journey journey({.account = Journey::ADULT_KOI, .settings = core::Value::Map{{"socialId", "77"}}});
    journey.start();
    LogIn(journey);
    SocialHookUp::Platform& network = Network(journey);
    UserProfileClass& profile = journey.game().GameData().PlayerProfile();

    // Without the network's record of the player the profile keeps its name, but not its picture.
    network.SetPlayerSocialData({});
    // Both ids differ from the network's, so the profile counts as another player's. Members not
    // named here go back to their defaults.
    profile = {.Uid = "d1", .PlatformId = "d2", .Name = "Still Water", .PictureUrl = "koi.png"};
    EXPECT_TRUE(TakePlayerIdentity(journey.game()));
    EXPECT_EQ(profile.Uid, network.Uid());
    EXPECT_EQ(profile.PlatformId, "77");
    EXPECT_EQ(profile.SocialPlatform, social_platform::FACEBOOK);
    EXPECT_EQ(profile.Name, "Still Water");
    EXPECT_EQ(profile.PictureUrl, "");
    EXPECT_EQ(journey.game().ServerPhp().PlayerUid(), network.Uid());

    EXPECT_FALSE(TakePlayerIdentity(journey.game())) << "the same network's same player keeps all";

    // The network's id already in a profile of the device changes nothing, yet the start data are asked for.
    profile.Uid = "d1";
    // PlatformId is still 77 from the first call. That match alone keeps Uid and SocialPlatform as
    // they are set here.
    profile.SocialPlatform = social_platform::NONE;
    EXPECT_TRUE(TakePlayerIdentity(journey.game()));
    EXPECT_EQ(profile.Uid, "d1");
    EXPECT_EQ(profile.SocialPlatform, social_platform::NONE);
}

TEST(AccountReset, AFailedRequestOffersARetryAndASecondTryGivesANewAccount)
{
    Journey journey({.account = Journey::ADULT_KOI});
    journey.start();
    journey.play("network off");
    journey.game().ResetAccount();
    journey.play("until 2 Retry\nnetwork on\npress Retry\nwait 2");
    // The retry ends the wait but leaves the account its 50 pearls. It takes the second
    // ResetAccount to bring the 5 of a new player.
    EXPECT_EQ(journey.look()["pearls"].toInt(), 50);
    EXPECT_FALSE(journey.shows("Waiting for server"));

    journey.game().ResetAccount();
    journey.play("until 2 In-App Purchases");
    EXPECT_EQ(journey.look()["pearls"].toInt(), 5);
    // A listener left behind would also hear the answer to a later reset.
    EXPECT_FALSE(journey.game().ServerPhp().hasListener(ServerResponseEvent::RESET_ACCOUNT));
}

} // namespace
} // namespace tovan
