/*
 * Plays portals in a running game, from one that widens the pond to the last, which turns the koi
 * into a dragon. Most tests start from an account whose koi already has a crafted portal; the long
 * one crafts all eight by hunting. The hunter delivers each portal, and the tests then follow the
 * pond's radius, the screen and the account. Switching to another koi, in the middle or at the
 * end, shows whether anything of the first one's portal is left behind.
 */
#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "support/HudSteps.h"
#include "support/Hunter.h"
#include "tovan/pond/DecoratorManagerClass.h"
#include "tovan/pond/OrbClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/RootClass.h"

namespace {

using support::Hunter;
using support::Journey;

/// Portals that are crafted and not yet opened.
constexpr const char* FIRST_PORTAL = "1-1^0-0^0-0^0-0";
constexpr const char* LAST_PORTAL = "8-1^0-0^0-0^0-0^0-0^0-0^0-0^0-0^0-0";

using support::pond;

int radius(Journey& journey)
{
    return journey.look()["pond"]["radius"].toInt();
}

/// An account whose koi 2 is in the pond while koi 3 waits.
std::string twoKoi(const char* gems)
{
    return fmt::format(R"({{"pc": 50, "currentFishID": 2, "fishList": ["{}", "{}"]}})", support::koiText(2, 450, gems),
                       support::koiText(3, 450, "1-0^0-0^0-0^0-0"));
}

// Goes by way of the main menu, so that the koi changes while the pond is not shown and the pond
// is then entered afresh. The account must hold a koi 3.
void switchToOtherKoi(Journey& journey)
{
    tovan::RootClass& root = tovan::AppClass::Obj->RootInstance();
    root.showScreen(tovan::RootClass::MAIN_MENU);
    journey.game().GameData().SetCurrentPondFish(journey.game().GameData().GetFish(3));
    root.showScreen(tovan::RootClass::POND);
}

/// From the opening of the last portal to the rewards.
void watchAscension(Journey& journey)
{
    // Thirteen waits of 0.92 seconds cover about 12 seconds. Each round also taps and presses the
    // back key, and the screen must still be the pond afterwards: the scene can't be left by an
    // impatient player.
    for (int second = 0; second < 13; ++second) {
        journey.shot(fmt::format("ascension-{:02}", second));
        journey.play("tap 100 300\n key back\n wait 0.92");
    }
    EXPECT_EQ(journey.screen(), "pond");
    journey.shot("ascension-dragon");
    journey.play("press Continue\n until 2 Your koi has ascended to a dragon.\n wait 2");
    journey.shot("ascension-rewards");
    EXPECT_EQ(journey.game().GameData().DragonCollection().Has({.pattern = 0, .base = 0, .spot = 2}), true);
    journey.expectSameBooks();
}

TEST(Portal, GrowsThePondOnlyWhenTheRimHasArrived)
{
    Journey journey({.account = twoKoi(FIRST_PORTAL)});
    journey.start();
    journey.play("until 3 Expand pond\n wait 1");
    journey.shot("portal-orbs");
    EXPECT_FALSE(support::canTap(journey, "gemButton"));

    Hunter(journey).deliverPortal();
    EXPECT_TRUE(pond().DecorationManager()->Symbols().front()->IsActivated());
    // Looks at 0, 0.85, 1.7 and 2.55 seconds. The radius must hold its old value during the whole
    // growth and change in one step at the end, by 600 to 1240.
    for (int step = 0; step < 4; ++step) {
        EXPECT_EQ(radius(journey), 640);
        journey.shot(fmt::format("portal-growth-{}", step));
        journey.wait(0.85);
    }
    journey.play("until 1 you have expanded the pond\n wait 1.5");
    journey.shot("portal-grown");
    EXPECT_EQ(radius(journey), 1240);
    EXPECT_EQ(pond().DecorationManager()->Symbols().size(), 2u);
    EXPECT_TRUE(support::canTap(journey, "gemButton"));
    journey.expectSameBooks();
}

TEST(Portal, LeavesNothingRunningForTheNextKoi)
{
    // Moments at which to break a portal off. Each condition serves twice: the test waits until it
    // holds, and after the switch it must hold no more.
    const std::vector<std::pair<const char*, std::function<bool()>>> moments{
        {"orbs in flight",
         [] {
             // The orbs are ordinary children of the pond's environment, so they are told from the
             // others by their type.
             return std::ranges::any_of(pond().Environment().children(),
                                        [](const auto& child) { return dynamic_cast<tovan::OrbClass*>(child.get()); });
         }},
        {"a growing rim", [] { return pond().IsExpanding(); }}};
    for (const auto& [name, hasCome] : moments) {
        SCOPED_TRACE(name);
        Journey journey({.account = twoKoi(FIRST_PORTAL)});
        journey.start();
        journey.play("until 3 Expand pond\n wait 1\n press Expand pond");
        journey.waitFor(hasCome, 30);

        switchToOtherKoi(journey);
        EXPECT_FALSE(hasCome());
        // Gives anything still running for the first koi the time to finish; it would show as a
        // wider pond or as an opened portal of koi 3.
        journey.wait(5);
        EXPECT_EQ(radius(journey), 640);
        EXPECT_FALSE(journey.game().GameData().GetFish(3)->Gems().PortalOpened());
        journey.expectSameBooks();
    }
}

TEST(Ascension, TheLastPortalMakesADragonAndTheNextKoiFindsThePondClear)
{
    Journey journey({.account = twoKoi(LAST_PORTAL)});
    journey.start();
    // Counted before the portal is opened, to compare with at the end: whatever the ascension adds
    // to the pond has to be gone by then.
    const int permanentChildren = pond().childCount();
    Hunter(journey).deliverPortal();
    watchAscension(journey);
    EXPECT_EQ(journey.look()["dragonPoints"].toInt(), 1);
    // The account began with two koi. The one that became a dragon has left the list, and koi 3
    // remains for the switch below.
    EXPECT_EQ(journey.account()["fishList"].size(), 1u);

    journey.play("press Continue\n until 2 Collector's Koi pattern\n wait 1\n press No\n wait 1");
    EXPECT_EQ(journey.screen(), "fishSlots");
    switchToOtherKoi(journey);
    journey.wait(1.5);
    EXPECT_EQ(radius(journey), 640);
    EXPECT_EQ(pond().childCount(), permanentChildren);
    EXPECT_TRUE(support::canTap(journey, "gemButton"));
}

TEST(Ascension, OneKoiOpensAllEightPortals)
{
#ifndef VESSA_RELEASE
    GTEST_SKIP() << "Hours of play take too long in a build that is not optimised";
#endif
    // Born fast and agile, since the hunter spends no ability points.
    Journey journey({.account = core::replaceAll(Journey::ADULT_KOI, "2^8^2~1^9^1", "8^10^8~8^10^8")});
    journey.start();
    Hunter hunter(journey);
    // Seven portals widen the pond by 600 each, from 640 to 4840. The eighth starts the ascension
    // instead, so it stands outside the loop.
    for (int portal = 1; portal < 8; ++portal) {
        hunter.craftPortal();
        hunter.deliverPortal();
        // Time for the rim to arrive, since the radius changes only then. A wrong radius ends the
        // test at once, before more hours of hunting.
        journey.wait(4.1);
        ASSERT_EQ(radius(journey), 640 + 600 * portal);
    }
    hunter.craftPortal();
    hunter.deliverPortal();
    watchAscension(journey);
    EXPECT_THAT(journey.silentErrors(), testing::IsEmpty());
}

} // namespace
