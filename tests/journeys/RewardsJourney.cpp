/*
 * Follows what the player sees after a koi's ascension or a completed collection: the chain of
 * pop-ups, the screen each answer leads to and the points credited. `ascend` brings a koi to its
 * ascension, `answer` deals with one pop-up at a time, and `expectScreenAlone` confirms that the
 * chain has ended. The order of the `answer` calls is itself part of the check, as each requires
 * its text to be showing before it sends a command.
 */
#include "support/Accounts.h"
#include "support/Hunter.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/PondLink.h"

#include <fmt/format.h>

namespace {

using support::accountWith;
using support::Journey;
using support::Koi;

/// Has crafted its last portal.
const Koi ASCENDING{.xp = 5'000, .gems = "8-1^0-0^0-0^0-0^0-0^0-0^0-0^0-0^0-0"};
// The id is what tells this koi from the ascended one when the next pond opens.
const Koi SECOND_KOI{.id = 3, .look = {1, 2, 0}};

/// Goes on from the pop-up that shows the text.
void answer(Journey& journey, std::string_view text, std::string_view command, std::string_view shot = {})
{
    journey.wait(1.5);
    // A failed ASSERT leaves only this helper, not the calling test. The command is then not sent
    // to whatever shows instead.
    ASSERT_TRUE(journey.shows(text)) << text;
    if (!shot.empty())
        journey.shot(shot);
    journey.play(command);
    journey.wait(1.2);
}

void ascend(Journey& journey)
{
    journey.start();
    support::Hunter(journey).deliverPortal();
    // The hunter's delivery only begins the ascension. Up to 20 seconds are allowed until it
    // offers to go on.
    journey.play("until 20 Continue\n press Continue");
}

void expectScreenAlone(Journey& journey, std::string_view screen)
{
    EXPECT_EQ(journey.screen(), screen);
    // The screen's name alone would not show a pop-up still lying over it.
    EXPECT_THAT(journey.look()["popups"].items(), testing::IsEmpty());
}

TEST(RewardsJourney, AnAscensionLeadsToTheKoiListAndOnToTheNextKoi)
{
    Journey journey({.account = accountWith({ASCENDING, SECOND_KOI}, R"({"dp": 1})")});
    ascend(journey);
    answer(journey, "Your koi has ascended to a dragon.", "key back", "rewards-ascension-only");
    expectScreenAlone(journey, "fishSlots");
    // The dragon's texture must be gone from the assets once the koi list shows.
    EXPECT_FALSE(tovan::AssetManagerClass::Obj->getTexture("dragonSkin00"));
    journey.expectSameBooks();

    journey.play("press Akashiro\n wait 1\n press playButton\n wait 3");
    EXPECT_EQ(journey.game().Pond().PlayerKoi()->Fid(), SECOND_KOI.id);
    journey.shot("rewards-next-koi");
    // A fresh start compares the game with what the server kept, after the next koi has come into
    // the pond.
    journey.expectSameBooksAfterAFreshStart();
}

class RewardsAtWidth : public testing::TestWithParam<int> {};

TEST_P(RewardsAtWidth, ADragonCollectionAndACollectorsPatternFollowTheLastKoisAscension)
{
    const auto shot = [](std::string_view name) { return fmt::format("{}-{}", name, GetParam()); };
    Journey journey({.account = accountWith({ASCENDING}, R"({"dragons": ["0~f0f0f0b"]})"), .width = GetParam()});
    ascend(journey);
    answer(journey, "Your koi has ascended to a dragon.", "press Continue", shot("rewards-ascension"));
    // The previous `answer` has closed the ascension pop-up, and this one is still open, so its
    // points can be read before the next call dismisses it.
    EXPECT_TRUE(journey.shows("+30"));
    answer(journey, "The 'Sutato' dragon collection is now complete.", "press Continue", shot("rewards-dragons"));
    answer(journey, "You have unlocked a Collector's Koi pattern.", "key back",
           shot("rewards-collectors-after-dragons"));
    expectScreenAlone(journey, "fishSlots");
    // 30 are the points just shown for the collection, and 1 more comes on top.
    EXPECT_EQ(journey.game().GameData().DragonPoints(), 31);
    journey.expectSameBooks();
    journey.shot(shot("rewards-after-last-koi"));

    journey.play("key back\n wait 1");
    expectScreenAlone(journey, "mainMenu");
    journey.play("press playButton\n wait 3");
    journey.shot(shot("rewards-play-after-last-koi"));
    // The only koi has ascended, so pressing play has to provide a new one for the pond.
    EXPECT_TRUE(journey.game().GameData().CurrentPondFish());
    journey.expectSameBooksAfterAFreshStart();
}

INSTANTIATE_TEST_SUITE_P(NarrowAndWide, RewardsAtWidth, testing::Values(428, 570));

TEST(RewardsJourney, TheKoiListCelebratesTheLatestCollectionOnce)
{
    // One pass accepts the offer at the wide size, the other declines it at the narrow one.
    for (const bool toShop : {true, false}) {
        Journey journey({.account = accountWith({SECOND_KOI}), .width = toShop ? 570 : 428});
        journey.start();
        journey.game().GameData().RewardCompletedCollection(2, false);
        // Two collections are completed before the list opens, so both sums must show together,
        // while one answer is enough to close the celebration.
        journey.game().GameData().RewardCompletedCollection(7, true);
        journey.play("key back\n wait 0.6\n press My Koi\n until 3 Congratulations!");
        EXPECT_TRUE(journey.shows("+15") && journey.shows("+10"));
        answer(journey, "collection is now complete.", "press Continue",
               toShop ? "rewards-koi-570" : "rewards-koi-428");
        answer(journey, "Collector's Koi", toShop ? "press Yes" : "press No", toShop ? "rewards-collectors-570" : "");

        using Screens = std::vector<std::string_view>;
        // Each "key back" goes one screen back, so accepting passes through two shop screens,
        // while declining stays at the koi list.
        for (const auto screen : toShop ? Screens{"shopChooseCollectorsPattern", "shop"} : Screens{"fishSlots"}) {
            expectScreenAlone(journey, screen);
            journey.play("key back\n wait 0.6");
        }
        // A second visit without any pop-up shows that the celebration is not repeated.
        journey.play("press My Koi\n wait 2");
        expectScreenAlone(journey, "fishSlots");
    }
}

} // namespace
