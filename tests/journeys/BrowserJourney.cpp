#include "platform/core/Json.h"
#include "platform/services/PageBridge.h"
#include "platform/services/Services.h"
#include "support/Journey.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/SocialHookUp.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace tovan {
namespace {

using support::Journey;

/// A game in a web page: the page's login connects the network by itself.
TEST(Browser, StartsThroughThePageAndSeesItsFriends)
{
    // The page names its visitor to the game by the network's id, which is then the device's.
    Journey journey({.account = Journey::ADULT_KOI,
                     .settings = core::Value::Map{{"host", "browser"}, {"deviceId", "77"}, {"socialId", "77"}}});
    journey.start();
    EXPECT_EQ(journey.screen(), "pond");

    const SocialHookUp::Platform* network = journey.game().Social().GetBestAvailableSocialPlatform();
    ASSERT_TRUE(network);
    EXPECT_EQ(network->SocialPlatformUid(), "77");
    journey.wait(1);
    journey.shot("browser-pond");
    EXPECT_FALSE(network->FriendsUids().empty());
    EXPECT_THAT(network->FriendsUids(), testing::Contains("f1001"));

    journey.expectSameBooks();
    // A page's script throws on a function that it lacks.
    EXPECT_THROW(services::Services::current().pageBridge->call("nowhere", {}), std::runtime_error);
}

TEST(Browser, FetchesFurtherPagesOnlyForAPlayerOfThousandsOfFriends)
{
    for (const int further : {600, 3100}) {
        core::Value friends = core::Value::List();
        for (int id = 5000; id < 5000 + further; ++id)
            friends.push(core::Value::Map{{"id", id}, {"name", "Pool " + std::to_string(id)}});
        Journey journey({.account = Journey::ADULT_KOI,
                         .settings = core::Value::Map{
                             {"host", "browser"}, {"deviceId", "77"}, {"socialId", "77"}, {"socialFriends", friends}}});
        journey.start();
        journey.wait(1);
        const SocialHookUp::Platform* network = journey.game().Social().GetBestAvailableSocialPlatform();
        ASSERT_TRUE(network);
        // Eight neighbours come first; a reply holds at most 3000, and one of no more than 2500 is taken as whole.
        EXPECT_EQ(network->FriendsUids().size(), further + 8U) << further;
        EXPECT_EQ(network->FriendsUids().back(), "f" + std::to_string(5000 + further - 1)) << further;
        const core::Value::List asked = journey.outbox("social");
        EXPECT_EQ(std::ranges::count(asked, "nextPage", [](const core::Value& record) { return record["request"]; }),
                  further > 3000 ? 1 : 0);
    }
}

} // namespace
} // namespace tovan
