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
    const auto placeOf = [](const auto& orb) { return orb->childAt(0)->position(); };

    for (const double portalDistance : {130, 0}) {
        const auto first = koi.AddOrb(OrbClass::Kind::Gem, GemDataClass::COLOUR_RED, button);
        const auto second = koi.AddOrb(OrbClass::Kind::Gem, GemDataClass::COLOUR_BLUE, button, 0.4);
        journey.wait(0.3);
        EXPECT_FALSE(second->childAt(0)->isVisible());
        journey.wait(1);
        journey.shot("orbs");
        for (const auto& orb : {first, second})
            EXPECT_NEAR(lib::Vector2::MakeFromPoint(placeOf(orb)).length(), 65, 10.001);

        const core::Point before = placeOf(first);
        journey.game().SetPaused(true);
        journey.wait(0.2);
        EXPECT_EQ(placeOf(first), before);
        journey.game().SetPaused(false);

        const auto portal = pond.Environment().addChild(scene::make<scene::Sprite>());
        portal->setPosition(koi.x() + portalDistance, koi.y());
        int arrivals = 0;
        koi.ReleaseGemOrbsToPortal(*portal, {journey, [&] { ++arrivals; }});
        journey.waitFor([&] { return first->isDisposed() && second->isDisposed(); }, 5, "both arrivals");
        EXPECT_EQ(arrivals, 1);
    }
}

TEST(RisingTexts, TakeTurnsUntilAllAreDestroyed)
{
    support::Journey journey({.account = support::Journey::ADULT_KOI});
    journey.start();
    journey.game().SetPaused(true);
    TextRiser::DestroyAll();
    for (const char* message : {"First of three\non two lines", "Second", "Third"})
        TextRiser::Show(message);

    journey.wait(4);
    journey.shot("rising-text");
    journey.wait(3);
    EXPECT_TRUE(journey.shows("First") && !journey.shows("Second"));
    journey.wait(2);
    EXPECT_TRUE(journey.shows("Second") && !journey.shows("First"));

    TextRiser::DestroyAll();
    TextRiser::Show("Fourth");
    journey.wait(1);
    EXPECT_TRUE(journey.shows("Fourth") && !journey.shows("Second"));
    journey.wait(8);
    EXPECT_FALSE(journey.shows("Third"));
}

} // namespace
} // namespace tovan
