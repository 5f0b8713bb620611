/*
 * Drives the pond's head-up display and the hints for new players, partly through play() scripts
 * and partly by calling the live pond's objects directly. The tests reach those objects through
 * pond() and panels() after the journey has started, change the koi's catch or experience, and let
 * the clock run until the display answers. Several pause the game first, as the header, its hint
 * timer and the gem button go on working under a pause. Time limits therefore carry much of the
 * meaning: they bracket when a hint, a fade or a bounce is due.
 */
#include "platform/host/Device.h"
#include "support/HudSteps.h"
#include "tovan/hud/FullScreenCircularGaugeClass.h"
#include "tovan/hud/GemCraftingButtonControllerClass.h"
#include "tovan/hud/ScreenPondHeaderClass.h"
#include "tovan/pond/PondParts.h"
#include "tovan/prey/PreyManagerClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/ui/TovanMobileTheme.h"

namespace {

using namespace support;
using namespace tovan;

using support::pond;

void feed(Journey& journey, int preyKind, int count = 1)
{
    // Eating goes straight through the koi's session, so no prey has to swim by. A count of zero
    // or less feeds nothing.
    while (count-- > 0)
        journey.game().GameData().CurrentPondFish()->Session()->Eat(preyKind);
}

bool gemButtonBouncesWithin(Journey& journey, double seconds)
{
    // Looks at the scale ten times a second and returns at the first look that finds it off its
    // resting value of 1, so less time than asked may have passed. A bounce that fits between two
    // looks goes unseen.
    for (double waited = 0; waited < seconds; waited += 0.1) {
        journey.wait(0.1);
        if (pond().GemCraftingButtonController().GemCraftingButton()->scaleX() != 1)
            return true;
    }
    return false;
}

TEST(Hud, ThePreyHintFollowsTheRecipeUntilOnlyCraftingIsLeft)
{
    // A gem of level 1 takes one of prey 1 and two of prey 3.
    Journey journey({.account = Journey::ADULT_KOI});
    startQuietly(journey);
    // From here the counts should change through feed() alone, while the hint timer runs on under
    // the pause.
    journey.game().SetPaused(true);
    EXPECT_TRUE(journey.shows("VESSA"));
    journey.play("until 2.1 0/1");

    feed(journey, 2);
    EXPECT_FALSE(pond().childNamed("energyBall")) << "the recipe has no use for it";
    feed(journey, 3);
    EXPECT_TRUE(pond().childNamed("energyBall"));
    journey.wait(0.6);
    journey.shot("energy-ball");
    EXPECT_TRUE(gemButtonBouncesWithin(journey, 0.6));
    EXPECT_FALSE(pond().childNamed("energyBall"));
    pond().Header().ChoosePreyHint();
    EXPECT_TRUE(journey.shows("1/2")) << "it stays with the prey it hinted last";

    feed(journey, 3);
    journey.play("until 0.1 2/2\n wait 0.8\n until 0.3 0/1");
    // This completes the recipe, one of prey 1 and two of prey 3, so no prey is left to hint at
    // and "VESSA" returns.
    feed(journey, 1);
    journey.play("until 0.1 1/1\n until 1.1 VESSA\n wait 6");
    EXPECT_TRUE(gemButtonBouncesWithin(journey, 2.6));
    journey.play("press gemButton\n wait 0.6");
    // The button had to bounce within 2.6 s before the sheet was opened, so 3 s without a bounce
    // mean that the pulsing has ended.
    EXPECT_FALSE(gemButtonBouncesWithin(journey, 3));
}

TEST(Hud, FollowsAResizeAndASteadyFrameAllocatesNothing)
{
    Journey journey({.account = accountWith(2, 600, "5-0^0-2^0-0^0-0^1-0^0-0^0-0^0-0^0-0", R"(, "dp": 128)")});
    startQuietly(journey);
    journey.play("until 3 2/6");
    for (const int width : {428, 570}) {
        journey.play(fmt::format("resize {}x760\n wait 0.2", width));
        journey.shot(fmt::format("hud-{}", width));
        EXPECT_NEAR(control(journey, "gemButton")["x"].toInt(), width - 45, 1);
        EXPECT_NEAR(pond().Header().PearlBox().bounds().right(), width - 2, 1);
        EXPECT_GT(pond().Header().childNamed("preyHint")->x(), pond().Header().LevelGauge().bounds().right());
    }

    journey.game().SetPaused(true);
    pond().GemCraftingButtonController().PulsateGemCraftingButton(0);
    panels().AddUniqueInfoPanel<InfoPanelLevelUpClass>(166);
    pond().RingGauge().Show();
    // The pulse, the panel and the ring are all started before the clock runs, so that the figures
    // cover a busy display. The result of this first stats step is not used.
    journey.play("wait 1.6\n stats\n wait 6");
    // The pond's housekeeping, twice a second, may spawn prey.
    EXPECT_EQ(journey.play("stats")["allocations"]["p50"].toInt(-1), 0);
}

TEST(Hud, AHiddenHeaderTakesEverythingWithItAndBarsTheWayBack)
{
    Journey journey({.account = Journey::ADULT_KOI});
    startQuietly(journey);
    ScreenPondHeaderClass& header = pond().Header();
    ScreenRequests details("showFishDetail");
    journey.press("levelGauge");
    EXPECT_EQ(details.count, 1);

    // The finger goes down before the header hides and comes up after it. That release must not
    // count as a second press, so the requests stay at 1.
    journey.play("down 88 25");
    header.Hide();
    journey.play("up\n key back\n wait 0.5");
    EXPECT_EQ(journey.screen(), "pond");
    EXPECT_EQ(details.count, 1);
    for (const char* name : {"gemButton", "infoButton", "levelGauge", "mainMenuButton"})
        EXPECT_FALSE(canTap(journey, name)) << name;

    // Show() has to turn the header round from where it is: 0.1 s later it lies below this height
    // but has not yet reached 0, so it has not jumped.
    const double turnedAt = header.y();
    header.Show();
    journey.wait(0.1);
    EXPECT_GT(header.y(), turnedAt);
    EXPECT_LT(header.y(), 0);
    journey.play("wait 1\n press mainMenuButton\n wait 1");
    EXPECT_EQ(journey.screen(), "mainMenu");
}

TEST(Hud, TheHintTimerCopesWithAPondThatHasNoKoi)
{
    Journey journey({.account = Journey::ADULT_KOI});
    startQuietly(journey);
    journey.game().SetPaused(true);
    const auto koi = std::exchange(pond().Parts().koi, nullptr);
    // Long enough for the hint timer to fire without a koi, as a first hint is due within 2.1 s in
    // the other tests.
    journey.wait(3);
    EXPECT_TRUE(journey.shows("VESSA"));
    pond().Parts().koi = koi;
}

TEST(Hud, ABarWaitsForAKoiAndWithoutPreyIconsHintsAtNothing)
{
    Journey journey({.account = Journey::ADULT_KOI});
    startQuietly(journey);
    journey.game().SetPaused(true);
    const auto koi = std::exchange(pond().Parts().koi, nullptr);
    const auto waiting = scene::make<ScreenPondHeaderClass>(pond());
    // Without a koi the gauge stands at this stand-by value. InitialiseGauges() then has to bring
    // it level with the pond's own header, once the koi is back.
    EXPECT_EQ(waiting->LevelGauge().Value(), 0.48);
    pond().Parts().koi = koi;
    waiting->InitialiseGauges();
    EXPECT_EQ(waiting->LevelGauge().Value(), pond().Header().LevelGauge().Value());

    journey.play("until 2.1 0/1");
    feed(journey, 1);
    feed(journey, 3, 2);
    journey.play("until 1.2 VESSA");
    CornerButton& gemButton = *pond().GemCraftingButtonController().GemCraftingButton();
    ASSERT_TRUE(gemButton.PulsesWithoutEnd()) << "only crafting is left";
    // The pulse is stopped by hand so that the last check can tell whether the header without
    // icons starts it again.
    gemButton.StopPulsing();

    auto& icons = const_cast<scene::Assets&>(TovanMobileTheme::Obj->Atlas());
    for (int prey = 1; prey <= 10; ++prey)
        icons.removeTexture("headerPrey" + PreyManagerClass::PreyNameFromPreyID(prey));
    journey.expectError("Could not load any GetHeaderPreyHintTextures");
    const auto bare = scene::make<ScreenPondHeaderClass>(pond());
    EXPECT_FALSE(bare->LevelGauge().parent());
    // With the recipe complete, choosing a hint would normally set the gem button pulsing. All
    // three ways in are tried, and the short wait lets the delayed one run.
    bare->ChoosePreyHint();
    bare->UpdatePreyHint(1, 1, 0, true);
    bare->DelayedChoosePreyHint(0);
    journey.wait(0.1);
    EXPECT_FALSE(gemButton.PulsesWithoutEnd());
}

TEST(Hud, TheRingFitsTheCanvasAndTurnsBackInMidFade)
{
    Journey journey({.account = Journey::ADULT_KOI, .width = 428});
    startQuietly(journey);
    FullScreenCircularGaugeClass& ring = pond().RingGauge();
    ring.SetFollowCamera(true);
    ring.SetValue(0.6);
    ring.Show();
    journey.wait(2.1);
    journey.shot("ring-428");
    EXPECT_EQ(ring.alpha(), 1);
    EXPECT_NEAR(ring.childAt(0)->boundsIn(ring.parent()).width, 0.95 * 428, 3);

    ring.Hide();
    journey.wait(1);
    // A full fade takes 2 s, or 0.5 of alpha a second. One second of hiding leaves 0.5, and half a
    // second of showing brings 0.75. The last Hide() then needs 1.5 s, which the wait of 1.6 s
    // covers.
    ring.Show();
    journey.wait(0.5);
    EXPECT_NEAR(ring.alpha(), 0.75, 0.02);
    ring.Hide();
    journey.wait(1.6);
    EXPECT_FALSE(ring.isVisible());
}

TEST(Hud, TheRingsPicturesComeWhenItIsFirstShownAndOutliveALostContext)
{
    Journey journey({.account = Journey::ADULT_KOI, .width = 428});
    startQuietly(journey);
    FullScreenCircularGaugeClass& ring = pond().RingGauge();
    // A second passes first, to show that the pictures are not merely late but wait for Show().
    journey.wait(1);
    EXPECT_EQ(AssetManagerClass::Obj->getTexture("ringGaugeFore"), nullptr);
    EXPECT_EQ(ring.childCount(), 0);

    // A value given before the pictures arrive is the one they show.
    ring.SetFollowCamera(true);
    ring.SetValue(0.6);
    ring.Show();
    journey.wait(0.5);
    ASSERT_EQ(ring.childCount(), 2);
    EXPECT_NEAR(ring.Value(), 0.6, 1e-9);

    journey.device().loseContext();
    // With the 0.5 s before the loss this outlasts the 2 s fade, so the ring must have gone on
    // fading in.
    journey.wait(2);
    journey.shot("ring-after-lost-context");
    EXPECT_EQ(ring.alpha(), 1);
    EXPECT_NEAR(ring.childAt(0)->boundsIn(ring.parent()).width, 0.95 * 428, 3);
    EXPECT_NE(AssetManagerClass::Obj->getTexture("ringGaugeFore"), nullptr);
}

TEST(Hints, LeadANewPlayerToTheGemSheet)
{
    for (const int width : {428, 570}) {
        Journey journey({.account = accountWith(1, 5, "1-0^0-3^0-6^0-0"), .width = width});
        journey.start();
        // Silence up to 37 s and the text within 4 s more place the first hint between 37 and 41 s
        // after the start.
        journey.wait(37);
        EXPECT_FALSE(journey.shows("'Gem' button"));
        journey.play("until 4 Tap the bouncing 'Gem' button below.\n wait 1.5");
        journey.shot(fmt::format("hint-gem-text-{}", width));
        journey.play("until 11 You have eaten enough to craft a gem!\n wait 0.6");
        journey.shot(fmt::format("hint-gem-alert-{}", width));
        journey.play("press Ok\n until 1 Catch prey, craft them into gems");
        EXPECT_TRUE(journey.game().Paused());
    }
}

TEST(Hints, LeaveTheGemSheetToAKoiThatHasCraftedAGem)
{
    // Its first gem is made and counted, and the prey for the next are caught.
    Journey journey({.account = accountWith(1, 170, "1-0^0-1^0-2^0-1")});
    startQuietly(journey);
    // Runs past the 41 s by which the new player above has been given the text. Looking every half
    // second also catches a hint that comes and goes.
    for (double waited = 0; waited < 50; waited += 0.5) {
        journey.wait(0.5);
        ASSERT_FALSE(journey.shows("'Gem' button") || journey.shows("You have eaten enough")) << waited;
    }
    EXPECT_TRUE(pond().GemCraftingButtonController().GemCraftingButton()->PulsesWithoutEnd());
}

TEST(Hints, LeadANewPlayerToTheAbilityPoints)
{
    for (const int width : {428, 570}) {
        Journey journey({.account = accountWith(1, 37, "1-0^0-0^0-0^0-0"), .width = width});
        startQuietly(journey);
        // The 2 points on top of 37 are enough to raise the koi a level, which brings up the panel
        // that the hint points at.
        journey.game().GameData().CurrentPondFish()->GainXp(2);
        journey.play("wait 11\n until 2 Tap the 'Level up' notification below.\n wait 1.5");
        journey.shot(fmt::format("hint-level-text-{}", width));
        EXPECT_TRUE(journey.shows("Assign ability points.")) << "the first panel stays for the hint to point at";
        journey.play("until 14 By leveling up\n wait 0.6");
        journey.shot(fmt::format("hint-level-alert-{}", width));
        ScreenRequests requests("showFishDetail");
        journey.play("press Ok\n wait 1");
        EXPECT_FALSE(panels().GetFirstInfoPanelOfType<InfoPanelLevelUpClass>());
        EXPECT_EQ(requests.count, 1);
    }
}

TEST(Hints, TellANewPlayerWhoKeepsMissingToTapOnPrey)
{
    for (const int width : {428, 570}) {
        Journey journey({.width = width});
        journey.start();
        journey.waitFor([] { return pond().Fish() != nullptr; }, 60, "the first koi");
        const auto tapOpenWaterUntil = [&](std::string_view hint, std::string_view name) {
            // Each round lasts a second and counts even if a prey close by prevents the tap. After
            // 60 rounds the loop gives up, and the check below it reports the missing hint.
            for (int taps = 0; taps < 60 && !journey.shows(hint); ++taps) {
                journey.wait(1);
                // The koi eats on its way, and the alerts of the other hints would stop the clock.
                pond().Parts().hints.DisarmLevelUpHint();
                pond().Parts().hints.DisarmGemHint();
                const core::Point place{width / 2.0, taps % 2 == 0 ? 200.0 : 560.0};
                // A tap lasts a few frames, in which a prey close by could swim under the finger.
                const auto isNear = [&](const core::Value& prey) {
                    return (core::Point{prey["x"].toNumber(), prey["y"].toNumber()} - place).length() < 100;
                };
                if (std::ranges::none_of(journey.look()["pond"]["prey"].items(), isNear))
                    journey.tap(place.x, place.y);
            }
            journey.wait(1.5);
            journey.shot(fmt::format("{}-{}", name, width));
            EXPECT_TRUE(journey.shows(hint));
        };
        // Both calls share one journey, because the second hint comes from missing again after the
        // first. The texts differ in their opening words, so the first cannot pass for the second.
        tapOpenWaterUntil("Tap once on a prey to chase them", "hint-tap-first");
        tapOpenWaterUntil("Try tapping once on a prey to chase them", "hint-tap-second");
    }
}

} // namespace
