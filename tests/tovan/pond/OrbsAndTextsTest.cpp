/*
 * Plays the running game to check two things that unfold over time: orbs that circle the koi and
 * fly to a portal, and rising texts that queue for their turn. Both tests start a Journey with an
 * adult koi, wait in game time and look at the scene between waits, so the order and length of the
 * waits carry the meaning.
 */
#include "support/Journey.h"
#include "tovan/hud/GemCraftingButtonControllerClass.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/model/GemDataClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/pond/TextRiser.h"
#include "tovan/shell/GameClass.h"

namespace tovan {
namespace {

TEST(Orbs, CircleTheKoiAndReachAPortalEvenRightUnderIt)
{
    support::Journey journey({.account = support::Journey::ADULT_KOI});
    journey.start();
    ScreenPondClass& pond = *ScreenPondClass::Obj;
    PlayerFishClass& koi = *pond.Fish();
    const auto& button = *pond.GemCraftingButtonController().GemCraftingButton();
    // The orb's first child does the circling, so its position is the offset from the koi.
    const auto placeOf = [](const auto& orb) { return orb->childAt(0)->position(); };

    // The second portal's orbs come third and fourth in the koi's list, flown ones included.
    for (const auto& [portalDistance, firstPlace] : {std::pair{0.0, 0}, {130.0, 2}}) {
        const auto first = koi.AddOrb(OrbClass::Kind::Gem, GemDataClass::COLOUR_RED, button);
        const auto second = koi.AddOrb(OrbClass::Kind::Gem, GemDataClass::COLOUR_BLUE, button, 0.4);
        journey.wait(0.3);
        // The second orb has a delay of 0.4 and only 0.3 has passed.
        EXPECT_FALSE(second->childAt(0)->isVisible());
        journey.wait(1);
        journey.shot("orbs");
        for (const auto& orb : {first, second})
            EXPECT_NEAR(lib::Vector2::MakeFromPoint(placeOf(orb)).length(), 65, 10.001);
        // A quarter turn ahead on both angles, whatever those are, puts the two on conjugate diameters.
        const auto a = lib::Vector2::MakeFromPoint(placeOf(first)), b = lib::Vector2::MakeFromPoint(placeOf(second));
        // With half axes of 75 and 55 the product is -4125 and the sum of squares below is 8650,
        // at whatever moment the orbs are looked at.
        EXPECT_NEAR(a.Dot(b), -75 * 55, 20);
        EXPECT_NEAR(a.Dot(a) + b.Dot(b), 75 * 75 + 55 * 55, 20);

        const core::Point before = placeOf(first);
        journey.game().SetPaused(true);
        journey.wait(0.2);
        EXPECT_EQ(placeOf(first), before);
        journey.game().SetPaused(false);

        const auto portal = pond.Environment().addChild(scene::make<scene::Sprite>());
        // At a distance of 0 the portal gives no direction to fly in, yet the orbs must still
        // arrive.
        portal->setPosition(koi.x() + portalDistance, koi.y());
        int arrivals = 0;
        koi.ReleaseGemOrbsToPortal(*portal, {journey, [&] { ++arrivals; }});
        if (firstPlace > 0) {
            // For place 2 this is 0.75 s, just short of the 0.8 at which the first orb leaves.
            journey.wait(0.4 * firstPlace - 0.05);
            EXPECT_TRUE(first->parent() == &koi && second->parent() == &koi) << "0.4 s for each place before it";
        }
        journey.waitFor([&] { return first->isDisposed() && second->isDisposed(); }, 6, "both arrivals");
        // The callback comes once for the whole release and not once per orb.
        EXPECT_EQ(arrivals, 1);
    }
}

TEST(RisingTexts, TakeTurnsUntilAllAreDestroyed)
{
    support::Journey journey({.account = support::Journey::ADULT_KOI});
    journey.start();
    // The texts must take their turns while the game is paused.
    journey.game().SetPaused(true);
    TextRiser::DestroyAll();
    for (const char* message : {"First of three\non two lines", "Second", "Third"})
        TextRiser::Show(message);

    journey.wait(4);
    journey.shot("rising-text");
    journey.wait(3);
    // Seven seconds in, the first text still has its turn; by nine the second has replaced it.
    EXPECT_TRUE(journey.shows("First") && !journey.shows("Second"));
    journey.wait(2);
    EXPECT_TRUE(journey.shows("Second") && !journey.shows("First"));

    // Drops the waiting texts as well as the one on show, so the fourth appears at once and the
    // third never does.
    TextRiser::DestroyAll();
    TextRiser::Show("Fourth");
    journey.wait(1);
    EXPECT_TRUE(journey.shows("Fourth") && !journey.shows("Second"));
    journey.wait(8);
    EXPECT_FALSE(journey.shows("Third"));
}

} // namespace
} // namespace tovan
