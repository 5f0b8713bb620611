/*
 * Plays the game from start to finish through a scripted journey and checks how koi meet, dance,
 * lay an egg and hatch it, including when the connection, the clock or the state fails midway.
 * Most tests build an account whose koi is one meal from attracting a partner, then call
 * MeetPartner, Dance and AwaitEggPopUp in that order, since each relies on the state the one
 * before leaves. Game state is read through the singletons, while input goes in as text commands
 * or through a Hunter that steers the koi. Many tests close by comparing the books, some of them
 * after a fresh start, so that a result must also outlast the session.
 */
#include "support/Accounts.h"
#include "support/Hunter.h"
#include "tovan/hud/FullScreenCircularGaugeClass.h"
#include "tovan/koi/BabyFishClass.h"
#include "tovan/koi/PartnerFishClass.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/pond/DecoratorManagerClass.h"
#include "tovan/pond/PondBreeding.h"
#include "tovan/pond/PondViewportClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/shell/GameClass.h"

#include <fmt/format.h>

namespace tovan {
namespace {

using support::Hunter;
using support::Journey;
using support::Koi;

// Looks the pond up through Obj at each call, so a condition that is polled across a reload or
// restart reads the current pond and not one from before. Obj must be set, as it is dereferenced
// unchecked.
ScreenPondClass& Pond()
{
    return *ScreenPondClass::Obj;
}

PondBreeding& Breeding()
{
    return Pond().Breeding();
}

// The eggs as the game data holds them: the list, and the new egg that is still to be decided on.
// The egg lying in the pond is a separate thing, reached through Breeding().hatchery.
Nest& Eggs()
{
    return GameClass::Obj->GameData().Eggs();
}

/// One meal short of the middle of level 4, where a partner is sure to come.
const Koi NEARLY_READY{.xp = static_cast<int>(std::ceil(GeneticsClass::MidLevelXp(4))) - 1};

/// It has every award already, so that no child's colours pay a pearl.
std::string Account(const Koi& koi, int eggs = 0, int slots = 4)
{
    // The round brackets in std::vector(eggs, 60) matter: 7 gives seven entries of 60, while
    // braces would give the two entries 7 and 60. The default of 0 gives an empty list. The koi
    // stands in as both parents of each egg.
    const core::Value others = core::Value::Map{{"pc", 50},
                                                {"fishSlots", slots},
                                                {"achievements", std::numeric_limits<int>::max()},
                                                {"eggs", support::eggsOf(koi, koi, std::vector(eggs, 60))}};
    return support::accountWith({koi}, core::toJson(others));
}

// Gives up at a limit of 120, which is enough for a koi that starts close to its goal. A test that
// must raise a koi from the intro onwards calls the Hunter itself with a larger limit.
void HuntUntil(Journey& journey, const Hunter::Condition& done)
{
    Hunter(journey).huntUntil(done, 120);
}

// Starts the journey itself, so a caller must not have done so. The account's koi has to be about
// as far grown as NEARLY_READY, or the hunt's limit may pass before a partner comes.
void MeetPartner(Journey& journey)
{
    journey.start();
    HuntUntil(journey, [] { return Breeding().PartnerFish(); });
}

// Returns as soon as the mating begins, not when the dance ends, so callers can still act during
// the dance. It needs a partner in the pond.
void Dance(Journey& journey)
{
    Hunter(journey).wooUntil([] { return Breeding().IsMating(); });
}

// The limit of 25 leaves room for the rest of the dance as well as the egg's arrival. The closing
// wait keeps the next press from coming at the very moment the pop-up appears.
void AwaitEggPopUp(Journey& journey)
{
    journey.play("until 25 You have a new egg\nwait 2");
}

// Without an account given, the journey is that of a new player, whose pond has no koi until the
// intro's egg hatches. The waits pin the egg's time: still closed about 7.3 s after it is seen
// (0.3 + 7), and hatched within 4 s more.
TEST(BreedingJourney, TheIntroHatchesANewPlayersFirstKoi)
{
    Journey journey;
    journey.start();
    journey.waitFor([] { return Breeding().IsMating(); }, 5);
    journey.wait(4);
    // Input during the dance must not break off the intro; the check below that the screen is
    // still the pond depends on this having been tried.
    journey.play("tap 100 200\nkey back");
    journey.shot("intro-1-dance");
    journey.waitFor([] { return Breeding().hatchery.Egg(); }, 5);
    journey.wait(0.3);
    journey.shot("intro-2-egg");
    journey.wait(7);
    journey.shot("intro-3-ripe");
    EXPECT_EQ(journey.screen(), "pond");
    EXPECT_FALSE(Pond().Fish());

    journey.waitFor([] { return Pond().Fish(); }, 4);
    journey.wait(0.2);
    journey.shot("intro-4-hatching");
    // The koi that swims must share its genetics with the game data's current koi, or what it eats
    // would not count for the account.
    EXPECT_EQ(Pond().Fish()->Genetics(), journey.game().GameData().CurrentPondFish());
    EXPECT_FALSE(Breeding().PartnerFish());
    EXPECT_EQ(Pond().Camera().Zoom(), 1);
    journey.wait(3);
    journey.shot("intro-5-koi");
    // One meal is enough here: it shows that the hatched koi can be steered and gains experience.
    HuntUntil(journey, [] { return Pond().Fish()->Genetics()->Xp() > 0; });
    journey.expectSameBooks();
    journey.play("key back\nuntil 2 Shop");
}

// Jumps the clock by 100 once before the dance and once a second into it. Both jumps are longer
// than the whole intro, so a step that relies on seeing each moment pass would leave the pond
// without a koi.
TEST(BreedingJourney, TheIntroComesToItsEndThroughStalls)
{
    Journey journey;
    journey.start();
    journey.play("skip 100");
    journey.waitFor([] { return Breeding().IsMating(); }, 5);
    journey.play("wait 1\nskip 100");
    journey.waitFor([] { return Pond().Fish(); }, 20);
}

TEST(BreedingJourney, AnIntroEggWhoseParentsWipeTheStateIsNotLaid)
{
    Journey journey;
    journey.start();
    journey.waitFor([] { return Breeding().IsMating(); }, 5);
    // The dance writes its parents down for the egg, and reads them back, as the rays gather.
    Breeding().PartnerFish()->Genetics()->SetSVR_spot("99");
    // The error is announced before the clock runs on, because it is raised inside the following
    // play, when the dance reads back the index 99.
    journey.expectError("invalid colour spot index");
    journey.play("until 8 We've encountered an error\nwait 1");
    journey.shot("intro-wiped");
    EXPECT_FALSE(Breeding().hatchery.Egg());
    // Exactly one pop-up: the wiped state must bring up the error alone, with no egg offer or
    // second alert on top of it.
    EXPECT_EQ(journey.look()["popups"].size(), 1u);

    journey.play("press Ok\nuntil 10 In-App Purchases\npress Ok\nwait 1\nkey back\nwait 1");
    journey.shot("intro-reloaded");
    journey.waitFor([] { return Pond().Fish() != nullptr; }, 30, "the intro after the reload");
    EXPECT_THAT(journey.silentErrors(), testing::IsEmpty());
    journey.expectSameBooks();
}

// The whole way without a prepared account: the intro's koi builds and delivers a portal, which
// brings the pond to size index 1, and only then grows until a partner comes. That is why the hunt
// gets 1200 instead of the usual 120.
TEST(BreedingJourney, ANewPlayerGetsFromTheFirstEggToTheSecond)
{
    Journey journey;
    journey.start();
    journey.waitFor([] { return Pond().Fish(); }, 25);
    Hunter hunter(journey);
    hunter.craftPortal();
    hunter.deliverPortal();
    journey.waitFor([] { return Pond().PondSizeIndex() == 1; }, 5);

    hunter.huntUntil([] { return Breeding().PartnerFish(); }, 1200);
    EXPECT_GE(Pond().Fish()->Level(), 4);
    Dance(journey);
    AwaitEggPopUp(journey);
    journey.press("Hatch now");
    journey.waitFor([] { return !Breeding().hatchery.BabyFish().empty(); }, 5);
    EXPECT_EQ(journey.game().GameData().FishList().size(), 2);
    journey.expectSameBooks();
    EXPECT_THAT(journey.silentErrors(), testing::IsEmpty());
}

TEST(BreedingJourney, AKoiGrowsUpWoosDancesAndItsEggHatches)
{
    Journey journey({.account = Account({.xp = GeneticsClass::MinXpFromLevel(4)})});
    journey.start();
    HuntUntil(journey, [] { return Pond().Fish()->Level() == 4; });
    journey.play("until 2 now an adult\nwait 1");
    journey.shot("breeding-1-adult");
    // The condition has a side effect: each check that finds no partner skips 15 and then looks
    // again. The wait for a partner so passes in a few checks instead of in hunting time.
    HuntUntil(journey, [&] {
        if (!Breeding().PartnerFish())
            journey.play("skip 15");
        return Breeding().PartnerFish();
    });
    // Stops with the gauge partly filled, so that the wooing can be pictured; Dance then carries
    // on from there until the mating starts.
    Hunter(journey).wooUntil([] { return Pond().RingGauge().Value() > 0.6; });
    journey.shot("breeding-2-wooing");
    Dance(journey);
    // Times the laying: 5.5 s into the dance there must be no egg yet, and the pictures at about
    // 7.5 s and 8.5 s follow the egg.
    journey.wait(5.5);
    journey.shot("breeding-3-dance");
    EXPECT_FALSE(Breeding().hatchery.Egg());
    journey.wait(2);
    journey.shot("breeding-4-egg");
    journey.wait(1);
    journey.shot("breeding-5-egg");
    AwaitEggPopUp(journey);
    journey.play("key back\nwait 1");
    journey.shot("breeding-6-pop-up");

    // Worked out before the press, because the hatch clears the new egg and its price with it.
    // With 40 pearls and a price of 3, for example, 37 must be left.
    const int pearls = journey.game().GameData().PremiumCurrency() - Eggs().NewEgg()->HatchNowCost().value();
    journey.press("Hatch now for");
    journey.waitFor([] { return !Breeding().hatchery.BabyFish().empty(); }, 5);
    EXPECT_EQ(journey.game().GameData().PremiumCurrency(), pearls);
    journey.wait(0.3);
    journey.shot("breeding-7-hatching");
    journey.wait(4);
    journey.shot("breeding-8-baby");
    EXPECT_EQ(journey.game().GameData().FishList().size(), 2);
    EXPECT_FALSE(Eggs().NewEgg());
    journey.expectSameBooksAfterAFreshStart();
}

// Seven eggs in the list leave one place, so keeping the new one makes eight and fills it. The
// egg's answer is delayed to the dance's last moment, and the restart comes before the player has
// decided on the egg.
TEST(BreedingJourney, AnEggInTheLastMomentIsStillLaidAndOfferedAgainAfterARestart)
{
    Journey journey({.account = Account(NEARLY_READY, 7)});
    MeetPartner(journey);
    Hunter(journey).wooUntil([] { return Pond().RingGauge().Value() > 0.9; });
    // Set only when the gauge is nearly full, so that the delay falls on the mating and not on the
    // wooing before it. It goes back to 0 once the dance has begun, leaving later messages
    // undelayed.
    journey.play("latency 16.05");
    Dance(journey);
    journey.play("latency 0");
    journey.waitFor([] { return Eggs().NewEgg() != nullptr; }, 17);
    // The camera's zoom serves as the dance's clock: it changes as the dance goes on, so a narrow
    // range of zoom stands for a narrow range of time.
    EXPECT_NEAR(Pond().Camera().Zoom(), 1.205, 0.005) << "The egg was to come 16.0 to 16.1 s into the dance";
    AwaitEggPopUp(journey);

    journey.restart();
    journey.start();
    AwaitEggPopUp(journey);
    EXPECT_TRUE(journey.game().Paused());
    journey.play("press Add to Egg list\nuntil 2 Your egg list is now full\nwait 0.5\npress No\nwait 2");
    EXPECT_FALSE(journey.game().Paused());
    EXPECT_FALSE(Breeding().hatchery.Egg());
    EXPECT_TRUE(Eggs().IsFull());
    journey.expectSameBooksAfterAFreshStart();
}

// The network goes off after the partner has come but before the mating, so the dance runs without
// an answer. The alert must come between 17.5 s and about 18.5 s, and closing it must end the
// dance and bring the camera back to zoom 1.
TEST(BreedingJourney, ADanceWithoutAConnectionGetsItsEggLater)
{
    Journey journey({.account = Account(NEARLY_READY)});
    MeetPartner(journey);
    journey.play("network off");
    Dance(journey);
    journey.wait(17.5);
    EXPECT_FALSE(journey.shows("Connection Lost"));
    journey.play("until 1 Connection Lost\nwait 0.5");
    journey.shot("breeding-connection-lost");
    journey.play("press Ok\nwait 1");
    EXPECT_FALSE(Breeding().IsDancing());
    EXPECT_EQ(Pond().Camera().Zoom(), 1);

    journey.play("network on");
    journey.expectSameBooks();
    // Once the connection is back the egg goes straight into the list. The game is not paused, as
    // the dance that would have offered it is over.
    EXPECT_EQ(Eggs().EggList().size(), 1);
    EXPECT_FALSE(journey.game().Paused());
}

TEST(BreedingJourney, ADanceLaysOnlyTheFirstEggThatComes)
{
    Journey journey({.account = Account(NEARLY_READY)});
    MeetPartner(journey);
    Dance(journey);
    journey.waitFor([] { return Breeding().hatchery.Egg(); }, 10, "the egg");
    // Kept so that the egg in the pond can be compared with it after the dance. The late egg has
    // the same parents but the next id, so the two can be told apart.
    const auto laid = Breeding().hatchery.Egg()->Data();
    // As a second answer to the same mating would bring it.
    const auto late = std::make_shared<EggDataClass>(journey.game().Host(), laid->Egid() + 1,
                                                     laid->SVR_triggerFishData(), laid->SVR_partnerData());
    // SpawnEggs returns true for the late egg too, so its result does not tell whether the egg was
    // laid; the comparison after the dance does.
    EXPECT_TRUE(Breeding().SpawnEggs(late));
    journey.waitFor([] { return !Breeding().IsMating(); }, 8, "the dance's end");
    EXPECT_EQ(Breeding().hatchery.Egg()->Data(), laid);
    AwaitEggPopUp(journey);
    journey.play("press Add to Egg list\nwait 2");
    journey.expectSameBooks();
}

// The account needs one egg in its list, because the test takes the front of that list as the new
// egg from elsewhere.
TEST(BreedingJourney, ADanceOffersOnlyTheEggThatItLaid)
{
    Journey journey({.account = Account(NEARLY_READY, 1)});
    MeetPartner(journey);
    journey.play("network off");
    Dance(journey);
    // A new egg that the game holds from elsewhere is not this dance's to offer.
    Eggs().SetNewEgg(Eggs().EggList().front());
    journey.play("until 20 Connection Lost\nwait 0.5\npress Ok\nwait 2");
    EXPECT_FALSE(Breeding().IsDancing());
    EXPECT_FALSE(journey.shows("You have a new egg"));
    // Takes the planted egg back before the network returns, so that the books are compared
    // without it.
    Eggs().SetNewEgg(nullptr);
    journey.play("network on");
    journey.expectSameBooks();
}

// With a single slot the koi itself fills it, leaving none for a child. The refused hatch must
// lead back to the same pop-up, where Release Egg can still be pressed, and the account must then
// hold no egg.
TEST(BreedingJourney, WithoutAFreeSlotTheEggCannotHatchButCanBeReleased)
{
    Journey journey({.account = Account(NEARLY_READY, 0, 1)});
    MeetPartner(journey);
    Dance(journey);
    AwaitEggPopUp(journey);
    journey.play(R"(skip 90000
                    wait 0.1
                    press Hatch now
                    until 2 no more free slots
                    wait 0.5
                    press No
                    wait 0.5
                    press Release Egg
                    until 2 permanently removed
                    wait 0.5
                    press Yes
                    until 2 Your egg has been released.)");
    journey.expectSameBooks();
    EXPECT_THAT(journey.account()["eggs"].items(), testing::IsEmpty());
}

TEST(BreedingJourney, AHatchWhoseTickWipesTheStateKeepsThePondStillUntilTheReload)
{
    Journey journey({.account = Account(NEARLY_READY)});
    MeetPartner(journey);
    Dance(journey);
    AwaitEggPopUp(journey);
    journey.play("skip 90000\nwait 0.1");
    const auto egg = Eggs().NewEgg();
    ASSERT_TRUE(egg);

    // The hatch's tick goes out inside the press, and a fault in sending it wipes the state there.
    ServerInterfaceClass& server = journey.game().ServerPhp();
    // The listener raises the fault at the moment the connection turns to refreshing, while the
    // press is still being handled. It has to be removed before the reload, whose own refresh
    // would otherwise raise it again.
    server.listen(ServerInterfaceClass::CHANGE, journey, [&] {
        if (server.ConnectionState() == ServerInterfaceClass::COMMUNICATIONS_REFRESHING)
            GameClass::HandleError("a fault in the hatch's tick");
    });
    journey.expectError("a fault in the hatch's tick");
    journey.play("press Hatch now\nuntil 2 We've encountered an error\nwait 1");
    server.unlisten(ServerInterfaceClass::CHANGE, journey);
    journey.shot("hatch-wiped");
    // The pond must not play on under the alert without a state.
    EXPECT_TRUE(journey.game().Paused());

    journey.play("press Ok");
    journey.waitFor([] { return Pond().Fish() != nullptr && GameClass::Obj->GameData().IsLoaded(); }, 10, "the reload");
    journey.wait(2);
    journey.shot("hatch-reloaded");
    EXPECT_EQ(journey.look()["popups"].size(), 0u);
    journey.expectSameBooks();
}

TEST(BreedingJourney, AKeptEggRipensAndHatchesAndTheChildIsNamedTrainedAndSwum)
{
    Journey journey({.account = Account(NEARLY_READY)});
    MeetPartner(journey);
    Dance(journey);
    AwaitEggPopUp(journey);
    journey.play("press Add to Egg list\nwait 2");
    journey.expectSameBooksAfterAFreshStart();
    journey.wait(1);

    journey.play("press mainMenuButton\nwait 1\npress Eggs\nuntil 2 Hatch in\nwait 0.5\npress Hatch in\nwait 2.5");
    EXPECT_TRUE(journey.shows("Possible Offspring"));
    // Stops two seconds short of ripe: with 3600 left it skips 3598, and the wait of 1 leaves
    // about one second. At that point the price must still show, at its lowest of 1, and then give
    // way to the ready message.
    journey.play(fmt::format("skip {}", Eggs().EggList().at(0)->ClientSecondsRemainingUntilHatch() - 2));
    journey.wait(1);
    EXPECT_TRUE(journey.shows("Hatch now for 1"));
    journey.play("until 3 This egg is ready to hatch");
    EXPECT_FALSE(journey.shows("Hatch now for"));

    // A ripe egg hatches for nothing, so the pearls must be the same after the hatch.
    const int pearls = journey.game().GameData().PremiumCurrency();
    journey.press("hatchKoiButton");
    journey.waitFor([] { return !Breeding().hatchery.BabyFish().empty(); }, 15);
    EXPECT_EQ(journey.screen(), "pond");
    EXPECT_EQ(journey.game().GameData().FishList().size(), 2);
    EXPECT_EQ(journey.game().GameData().PremiumCurrency(), pearls);
    EXPECT_THAT(Eggs().EggList(), testing::IsEmpty());
    journey.expectSameBooksAfterAFreshStart();

    // By its row, since the child may bear its parent's name.
    const std::string openChild = "wait 1\nkey back\nwait 1\npress My Koi\nwait 1.5\ntap 300 215\nwait 1.2";
    // Looks the child up at each call, because the fresh starts in between load the data anew. It
    // comes second in the list, after its parent.
    const auto child = [&] { return journey.game().GameData().FishList().at(1); };
    journey.play(openChild);
    journey.play("press koiName\ntype Pip\nkey enter");
    journey.expectSameBooksAfterAFreshStart();
    EXPECT_EQ(child()->AltName(), "Pip");

    journey.play(openChild);
    journey.play("press speedAddPoint\nwait 1\npress playButton\nwait 3");
    journey.expectSameBooksAfterAFreshStart();
    EXPECT_EQ(child()->AttributePointsSpent(), 1);
    EXPECT_EQ(journey.game().GameData().CurrentPondFish(), child());
}

// The hatch must be refused even though slots are free and it would be paid for. The egg has to
// stay in the list, also after a fresh start.
TEST(BreedingJourney, NoEggHatchesWhileAPartnerWaits)
{
    Journey journey({.account = Account(NEARLY_READY, 1)});
    MeetPartner(journey);
    journey.play(R"(press mainMenuButton
                    wait 1
                    press Eggs
                    wait 1
                    press Hatch in
                    wait 1.2
                    press Hatch now for
                    until 2 while a potential mate is in the pond)");
    EXPECT_EQ(Eggs().EggList().size(), 1);
    journey.expectSameBooksAfterAFreshStart();
}

TEST(BreedingJourney, APartnerLeftBehindIsSpurned)
{
    Journey journey({.account = Account(NEARLY_READY)});
    MeetPartner(journey);
    // A partner keeps away from the rim, so the two meet in the middle.
    Hunter(journey).swimTo({});
    // Wooing stops as soon as the partner is in its fleeing state, short of a mating. The
    // assertion that follows ends the test if a mating was triggered after all, since that partner
    // could no longer be spurned.
    Hunter(journey).wooUntil([] { return Breeding().PartnerFish()->State() == PartnerFishClass::eFLEE; });
    ASSERT_FALSE(Breeding().PartnerFish()->MatingTriggered());
    Hunter(journey).shunPartnerUntil([] { return !Breeding().PartnerFish(); });
    journey.expectSameBooks();
    EXPECT_THAT(core::toJson(journey.posted("CommunicationsTick")), testing::HasSubstr("SPURN|2"));
}

// Eight eggs fill the list, so the meal that would otherwise bring a partner brings a notice
// instead. Pressing it must lead to the eggs.
TEST(BreedingJourney, NoPartnerComesToAFullEggList)
{
    Journey journey({.account = Account(NEARLY_READY, 8)});
    journey.start();
    HuntUntil(journey, [&] { return journey.shows("No mate will come"); });
    journey.play("until 15 Egg slots full!\nwait 1.5");
    journey.shot("breeding-eggs-full");
    EXPECT_FALSE(Breeding().PartnerFish());
    journey.play("press Egg slots full!\nuntil 2 Hatch in");
    journey.expectSameBooksAfterAFreshStart();
}

TEST(BreedingJourney, TheIntrosParentsShareOutARareChildsColours)
{
    Journey journey({.account = Account({.id = 1, .look = {.pattern = 0, .base = 1, .spot = 6}, .xp = 0})});
    journey.start();
    journey.waitFor([] { return Breeding().hatchery.Egg(); }, 15);
    const EggDataClass& egg = *Breeding().hatchery.Egg()->Data();
    // The child has base 1 and spot 6. The first parent carries the 6 but base 2, the second
    // carries base 1 but spot 1, so neither shows the child's full colours.
    EXPECT_THAT(egg.SVR_triggerFishData(), testing::StartsWith("-1~0~2~6~"));
    EXPECT_THAT(egg.SVR_partnerData(), testing::StartsWith("-2~0~1~1~"));
    EXPECT_THAT(journey.silentErrors(), testing::IsEmpty());
}

TEST(BreedingJourney, TheLastPortalWaitsForADance)
{
    Koi koi = NEARLY_READY;
    koi.gems = "8-1^0-0^0-0^0-0^0-0^0-0^0-0^0-0^0-0";
    Journey journey({.account = Account(koi)});
    MeetPartner(journey);
    Dance(journey);
    // No steering could time the two so well.
    Pond().DecorationManager()->Symbols().back()->setPosition(lib::Vector2::CreatePoint(*Breeding().DanceCentre()));
    AwaitEggPopUp(journey);
    // The koi must still be the pond's current one here: the portal may not take it while the egg
    // is being laid and offered. The later delivery then pays the point and leaves the egg in the
    // list.
    EXPECT_TRUE(journey.game().GameData().CurrentPondFish());
    journey.play("press Add to Egg list\nwait 1");
    Hunter(journey).deliverPortal();
    journey.play("until 20 Continue");
    EXPECT_EQ(journey.game().GameData().DragonPoints(), 1);
    EXPECT_EQ(Eggs().EggList().size(), 1);
    journey.expectSameBooksAfterAFreshStart();
}

TEST(BreedingJourney, ACollectionCompletedByAHatchingIsCelebratedOnce)
{
    const Koi parent{.look = {.pattern = 0, .base = 0, .spot = 0}};
    const core::Value others = core::Value::Map{{"fishSlots", 4},
                                                {"collection", core::Value::List{"0~f0f0f0e"}},
                                                // Without the award for that koi, which pays too.
                                                {"achievements", 1},
                                                {"eggs", support::eggsOf(parent, parent, {1'000'000})}};
    // Each pass starts from its own new account and differs only in which place shows the
    // celebration first: the pond with the baby, or the koi list.
    for (const bool listFirst : {false, true}) {
        SCOPED_TRACE(listFirst ? "by the koi list" : "by the baby");
        Journey journey({.account = support::accountWith({Koi{}}, core::toJson(others))});
        journey.start();
        const GameDataClass& data = journey.game().GameData();
        // Read before the hatch, so that the later checks count all that it pays. Being rewarded
        // by both places would show as 10 more instead of 5.
        const int pearls = data.PremiumCurrency();
        const int points = data.DragonPoints();
        journey.play("wait 1\nkey back\nwait 1\npress Eggs\nwait 1.5\npress Ready!\nwait 1.5\npress hatchKoiButton");
        journey.waitFor([] { return !Breeding().hatchery.BabyFish().empty(); }, 15);
        journey.wait(2.2);
        const auto celebrate = [&] {
            journey.play("until 3 collection is now complete\nwait 1.5");
            journey.shot(listFirst ? "breeding-collection-list" : "breeding-collection-baby");
            journey.play("press Continue\nwait 1.5");
            journey.attempt("press No");
            journey.wait(1);
        };
        if (!listFirst)
            celebrate();
        journey.play("key back\nwait 1\npress My Koi\nwait 1.5");
        if (listFirst)
            celebrate();
        // Checked in both passes with the koi list open: after the baby's celebration the list
        // must not repeat it, and after its own it must not show it twice.
        EXPECT_FALSE(journey.shows("collection is now complete"));
        journey.play("key back\nwait 1\npress playButton\nwait 3");
        EXPECT_EQ(journey.screen(), "pond");
        EXPECT_FALSE(journey.game().Paused());
        // The common half's reward, paid once, whichever showed it.
        EXPECT_EQ(journey.game().GameData().PremiumCurrency(), pearls + 5);
        EXPECT_EQ(journey.game().GameData().DragonPoints(), points + 5);
        journey.expectSameBooksAfterAFreshStart();

        journey.play("wait 1\nkey back\nwait 1\npress Collection\nwait 1.5");
        EXPECT_TRUE(journey.shows("16/16"));
        EXPECT_FALSE(journey.shows("!"));
        // Opens the koi list once more after the fresh start, so the celebration must also be
        // remembered from one session to the next.
        journey.play("press backButton\nwait 1\npress My Koi\nwait 1.5");
        EXPECT_FALSE(journey.shows("collection is now complete"));
    }
}

} // namespace
} // namespace tovan
