/*
 * Plays scripted pond sessions and checks the koi's steering, its prey, the sting alarm, the
 * scenery, drawing cost, offline play and recovery from errors. Each test owns one Journey, which
 * starts the game on a chosen account and moves it on through waits and text commands. Between
 * those steps the tests read or move the pond's objects directly through `pond()`, so a check
 * usually comes after a wait that lets the game react. Values needed after a restart or reload are
 * copied beforehand, since the new game has its own objects.
 */
#include "platform/core/Text.h"
#include "platform/host/Bitmap.h"
#include "platform/host/Device.h"
#include "platform/scene/Stage.h"
#include "support/HudSteps.h"
#include "support/Hunter.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/pond/DecoratorManagerClass.h"
#include "tovan/pond/PondParts.h"
#include "tovan/prey/PreyBaseClass.h"
#include "tovan/prey/PreyManagerClass.h"

namespace {

using core::Point;
using core::Value;
using support::Hunter;
using support::Journey;
using namespace testing;

// Compared whole with the names of playing sounds. The checks that the alarm is silent mean
// something only because `getStung` also requires it to sound under this same name.
constexpr const char* ALARM = "Qor_SFX_Red";
/// With nothing collected for the fifth portal.
const std::string LARGE_POND = support::accountWith(2, 450, "5-0^0-0^0-0^0-0^0-0^0-0^0-0^0-0^0-0");

using support::pond;

int xp()
{
    // Goes through the pond and its koi anew at each call, so it also answers correctly after a
    // restart or reload. It needs a pond that has a koi.
    return pond().Fish()->Genetics()->Xp();
}

bool isSounding(Journey& journey, std::string_view name)
{
    // Looks only at the channels playing at this moment, so callers first wait for the game to
    // start or stop the sound.
    return std::ranges::any_of(journey.device().mixer().playing(),
                               [&](const auto& channel) { return channel->sound().name() == name; });
}

/// The places of what lies within a screen or so of the pond's centre.
std::vector<std::pair<double, double>> scenery()
{
    // Plain coordinates outlive the decorations, so lists taken before and after a journey or
    // restart can be compared by value. Their order carries no meaning, hence the unordered
    // matchers.
    std::vector<std::pair<double, double>> places;
    // The distance is taken from the origin and the limit is strict: a decoration at (600, 800)
    // lies at exactly 1000 and is left out.
    for (const auto& decoration : pond().DecorationManager()->DecorationList())
        if (decoration->position().length() < 1000)
            places.emplace_back(decoration->x(), decoration->y());
    return places;
}

TEST(Pond, ATapSendsTheKoiAndTheRimTurnsItBack)
{
    Journey journey({.account = Journey::ADULT_KOI});
    support::startQuietly(journey);
    Hunter hunter(journey);
    const tovan::PondSteering& steering = pond().Parts().steering;

    // The tap lands 10 to the right of the koi's reported place, which is still on the koi and so
    // must set no target.
    const Value koi = journey.look()["pond"]["koi"];
    journey.tap(koi["x"].toNumber() + 10, koi["y"].toNumber());
    journey.tap(285, 25);
    EXPECT_FALSE(steering.Target()) << "Neither the koi itself nor the header is a destination";

    // The target is copied at once, because steering empties it on arrival and the distance could
    // not be measured afterwards.
    journey.tap(120, 200);
    const lib::Vector2 target = steering.Target().value();
    journey.wait(1);
    journey.shot("pond-tap");
    journey.waitFor([&] { return !steering.Target(); }, 6, "the koi to arrive");
    EXPECT_LT(lib::Vector2::Distance(pond().GetFishPosition(), target), 25);

    // A resting finger goes on leading the koi as the camera moves.
    journey.play("down 30 380");
    // No finger-up follows the "down", so the koi is still being led outwards here and during the
    // frames below.
    journey.waitFor([] { return pond().GetFishPosition().length() > 640; }, 20, "the rim");
    journey.shot("pond-rim");
    // Checking after every single frame catches a brief overshoot that one long wait would hide.
    // The koi has already passed 640 from the centre, which leaves it less than 120 to turn in.
    for (int frame = 0; frame < 300; ++frame) {
        journey.device().stepFrame();
        ASSERT_LT(pond().GetFishPosition().length(), 760);
    }
}

TEST(Pond, OneTapOnAPreyChasesItDown)
{
    Journey journey({.account = Journey::ADULT_KOI});
    support::startQuietly(journey);
    const tovan::PondSteering& steering = pond().Parts().steering;
    constexpr int TADPOLE = 3;
    // Prey move between a look and a tap, so a tap may miss. Up to 200 glances of 0.3 s give about
    // a minute of tries, and the loop ends early once steering has a touched prey.
    for (int glance = 0; glance < 200 && !steering.TouchedPrey(); ++glance) {
        const Value look = journey.play("wait 0.3\n look");
        for (const Value& prey : look["pond"]["prey"].items())
            if (const Point place{prey["x"].toNumber(), prey["y"].toNumber()};
                !steering.TouchedPrey() && prey["id"].toInt() == TADPOLE &&
                core::Rect{20, 80, 530, 560}.contains(place))
                journey.tap(place.x, place.y);
    }
    // The loop can also end because its glances ran out, in which case there is no chase to
    // follow.
    ASSERT_TRUE(steering.TouchedPrey());

    const int before = xp();
    // An empty touched prey only says that the chase is over. The gain of at least 18 is what
    // shows that it paid.
    journey.waitFor([&] { return !steering.TouchedPrey(); }, 20, "the prey's end");
    EXPECT_GE(xp(), before + 18);
    journey.expectSameBooks();
}

TEST(Pond, TheStingAlarmFollowsTheFrameAndNeverOutlastsPlay)
{
    Journey journey({.account = LARGE_POND});
    support::startQuietly(journey);
    // `at` throws when the pond has no stinging plant, so the test fails cleanly instead of
    // reading past the list.
    const auto plant = pond().DecorationManager()->StingingPlants().at(0);
    const scene::DisplayObject& frame = *pond().childNamed("damageFrame");
    // Moves the view along with the koi, so that neither has to travel to the plant. The alpha is
    // compared exactly, which holds only if it has reached a steady value within the half second.
    const auto getStung = [&] {
        pond().Fish()->SetPosition(plant->Position());
        pond().Parts().world.SnapTo(plant->Position());
        journey.wait(0.5);
        EXPECT_EQ(frame.alpha(), 0.5);
        EXPECT_TRUE(isSounding(journey, ALARM));
    };

    getStung();
    journey.shot("pond-sting");
    // Three ways out of play, each with its way back: the background, a pop-up over the pond, and
    // another screen. Being stung again after each return shows that silencing the alarm did not
    // disable it for good.
    for (const auto& [leave, comeBack] : {std::pair{"background", "foreground"},
                                          {"press gemButton", "press closeButton"},
                                          {"key back", "press playButton"}}) {
        journey.play(leave);
        journey.wait(1);
        EXPECT_FALSE(isSounding(journey, ALARM)) << leave;
        journey.play(comeBack);
        journey.wait(1);
        getStung();
    }

    pond().Fish()->SetPosition({});
    journey.wait(0.4);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_FALSE(isSounding(journey, ALARM));
}

TEST(Pond, IsTheSameAfterAJourneyAndOnTheNextVisit)
{
    Journey journey({.account = LARGE_POND});
    journey.start();
    journey.wait(1.5);
    // The size is asserted before any indexing, as the lines below read up to index 4.
    const auto& symbols = pond().DecorationManager()->Symbols();
    ASSERT_EQ(symbols.size(), 5u);
    EXPECT_LT((symbols[0]->position() - Point{496.27, -259.45}).length(), 0.01);
    EXPECT_LT((symbols[1]->position() - Point{-351.01, -1105.62}).length(), 0.01);
    EXPECT_TRUE(symbols[3]->IsActivated());
    // The account has nothing collected for the fifth portal, which matches the symbol at index 4
    // being off.
    EXPECT_FALSE(symbols[4]->IsActivated());
    const auto first = scenery();
    // A minimum count keeps the comparisons below from passing on two nearly empty lists.
    ASSERT_GT(first.size(), 15u);
    const int leaves = pond().TopPlantHolder().childCount();

    // The last stop must be the centre again, because `scenery` looks only around the origin and
    // the decorations laid out follow the koi.
    for (const lib::Vector2 place : {lib::Vector2{900, -900}, {-2900, 0}, {}}) {
        pond().Fish()->SetPosition(place);
        journey.wait(1.6);
    }
    EXPECT_THAT(scenery(), UnorderedElementsAreArray(first));
    EXPECT_EQ(pond().TopPlantHolder().childCount(), leaves);

    journey.restart();
    journey.start();
    journey.wait(1.5);
    EXPECT_THAT(scenery(), UnorderedElementsAreArray(first));
}

TEST(Pond, AJumpOfTwoCellsLaysEveryCellAnewAndAStepKeepsTheCellsThatStay)
{
    using Index = tovan::DecoratorGridClass::Index;
    Journey journey({.account = LARGE_POND});
    journey.start();
    /// What lies in those cells once the koi has stood still in the middle of `from` for a frame.
    const auto decorationsAfterAWhile = [&](lib::Vector2 from, const std::function<bool(Index)>& inside) {
        journey.wait(1.6);
        pond().Fish()->SetPosition(from);
        journey.wait(0.02);
        // Shared pointers keep the decorations alive after the pond lets go of them, so that
        // `isDisposed` can still be asked.
        std::vector<std::shared_ptr<scene::DisplayObject>> found;
        for (const auto& decoration : pond().DecorationManager()->DecorationList())
            if (inside(tovan::DecoratorGridClass::IndexAt(lib::Vector2::MakeFromPoint(decoration->position()))))
                found.push_back(decoration);
        // With nothing found, both the count of disposed objects and the expected count would be 0
        // and prove nothing.
        EXPECT_FALSE(found.empty());
        return found;
    };
    const auto disposed = [](const auto& objects) {
        return std::ranges::count_if(objects, [](const auto& object) { return object->isDisposed(); });
    };

    // From column 0 to column 2, past column 1, which would still be in the grid.
    const auto columnOne = decorationsAfterAWhile({}, [](Index cell) { return cell.x == 1; });
    pond().Fish()->SetPosition({2000, 0});
    journey.wait(0.05);
    EXPECT_EQ(disposed(columnOne), std::ssize(columnOne));

    // From cell (2, 0) to (1, 1): the four cells that overlap stay.
    const auto overlap = decorationsAfterAWhile(
        {2000, 0}, [](Index cell) { return cell.x >= 1 && cell.x <= 2 && cell.y >= 0 && cell.y <= 1; });
    // The grid reaches one cell to each side. Around (2, 0) it covers columns 1 to 3 and rows -1
    // to 1, around (1, 1) columns 0 to 2 and rows 0 to 2. Columns 1 and 2 in rows 0 and 1 are
    // common to both.
    pond().Fish()->SetPosition({1000, 1000});
    journey.wait(0.05);
    EXPECT_EQ(disposed(overlap), 0);
}

TEST(Pond, DrawsTheSameAfterALostContextAndStaysCentredAfterAResize)
{
    Journey journey({.account = Journey::ADULT_KOI});
    support::startQuietly(journey);
    Hunter(journey).swimTo({-500, 0});
    // Nothing waits or steps between the two captures, so any difference comes from the lost
    // context and not from movement.
    const host::Bitmap before = journey.device().capture();
    journey.device().loseContext();
    EXPECT_TRUE(journey.device().capture() == before);

    journey.play("wait 6\n resize 428x760\n wait 0.1");
    // Half of the new width of 428 is 214. The tolerance of 20 allows for the koi not sitting
    // exactly in the middle.
    EXPECT_NEAR(journey.look()["pond"]["koi"]["x"].toNumber(), 214, 20);
    EXPECT_EQ(pond().childNamed("damageFrame")->width(), 428);
    journey.shot("pond-narrow");
}

TEST(Pond, ASteadyFrameWithFiftyPreyAllocatesNothingAndDrawsInFewCalls)
{
    Journey journey({.account = LARGE_POND});
    support::startQuietly(journey);
    // Fifty prey must be there before they are moved, or the drawing limit below would be tested
    // on a lighter scene.
    journey.waitFor([] { return pond().PreyManager()->Preys().size() == 50; }, 60, "a full pond");
    // Far more prey in sight than play ever brings together.
    for (int i = 0; const auto& prey : pond().PreyManager()->Preys()) {
        // The radius grows by 2 with each prey, from 150 for the first to 150 + 2 * 49 = 248 for
        // the fiftieth, which spreads them around the camera's centre.
        prey->SetPosition(pond().Camera().Center() + lib::Vector2::FromPolar(150 + 2 * i, i));
        ++i;
    }
    journey.play("wait 0.05");
    journey.shot("pond-crowded");
    // The limit is lower than the number of prey, so a separate draw call for each of the 50 would
    // already break it.
    EXPECT_LE(scene::Stage::current().drawCalls(), 40);

    // The first answer is dropped, and only the one after two more seconds is judged. As the
    // median is checked, an occasional frame may allocate, but the typical one may not.
    journey.play("wait 2\n stats");
    EXPECT_EQ(journey.play("wait 2\n stats")["allocations"]["p50"].toInt(), 0);
}

TEST(Pond, PlayGoesOnOfflineAndReachesTheServerInOrderAfterARestart)
{
    Journey journey({.account = Journey::ADULT_KOI});
    support::startQuietly(journey);
    Hunter hunter(journey);
    journey.play("network off");
    for (int tick = 0; tick < 3; ++tick) {
        // `before` is captured when the lambda is made, so each round needs a fresh gain and every
        // tick has something new to report.
        hunter.huntUntil([before = xp()] { return xp() > before; }, 60);
        EXPECT_TRUE(journey.game().CommunicationsTickHandler());
    }
    journey.wait(1);
    EXPECT_EQ(journey.look()["connection"].toInt(), 0);
    EXPECT_GE(journey.game().ServerPhp().QueuedMessagesCount(), 3u);
    // Reads the koi from the server's account rather than from the game, so the two sides can be
    // compared while they differ.
    const auto serverXp = [&] {
        return tovan::GeneticsClass::MakeFromString(journey.game().Host(), journey.account()["fishList"][0].toText())
            ->Xp();
    };
    EXPECT_EQ(serverXp(), 450);
    const int earned = xp();
    // Counted before the restart, so that the order check below covers only what is posted
    // afterwards.
    const std::size_t postedBefore = journey.posted("CommunicationsTick").size();

    journey.restart();
    journey.start();
    journey.expectSameBooks();
    EXPECT_EQ(xp(), earned);
    EXPECT_EQ(serverXp(), earned);

    const Value::List ticks = journey.posted("CommunicationsTick");
    ASSERT_GE(ticks.size(), postedBefore + 3);
    // Starts one past the first new tick, since each is compared with its predecessor. With 4
    // posted before and 7 now, index 5 is compared with 4 and 6 with 5.
    for (std::size_t i = postedBefore + 1; i < ticks.size(); ++i)
        EXPECT_EQ(ticks[i]["seq"].toInt(), ticks[i - 1]["seq"].toInt() + 1);
}

TEST(Pond, AnErrorInAFrameEndsInTheCrashAlertAndACleanReload)
{
    Journey journey({.account = Journey::ADULT_KOI});
    support::startQuietly(journey);
    Hunter hunter(journey);
    const std::vector<std::pair<std::string, std::function<void()>>> mishaps{
        {"[catch ScreenPondClass::EnterFrameHandler]", [] { throw std::runtime_error("a broken listener"); }},
        // This one wipes the game state and then lets the rest of the frame run.
        {"a reported mishap", [] { tovan::GameClass::HandleError("a reported mishap"); }}};

    for (const auto& [message, mishap] : mishaps) {
        // Announced before the mishap is set up, because the error comes in the middle of the
        // hunt.
        journey.expectError(message);
        const auto record = pond().Fish()->Genetics();
        // Listening for gained xp makes the mishap strike inside a frame of play, when the koi
        // eats. The listener hangs on this record, so the one that the reload brings does not
        // carry it.
        record->listen(tovan::GeneticsClass::EVENT_XP_GAINED, journey, mishap);
        hunter.huntUntil([&] { return journey.shows("We've encountered an error"); }, 60);
        journey.play("wait 1\n press Ok");
        journey.waitFor([&] { return pond().Fish()->Genetics() != record; }, 10, "the reload");
        journey.wait(1);
        EXPECT_EQ(journey.screen(), "pond");
        // The gain that set off the mishap is gone: the koi is back at the xp that the account
        // started with.
        EXPECT_EQ(xp(), 450);
    }
    hunter.huntUntil([] { return xp() > 450; }, 60);
    journey.expectSameBooks();
}

} // namespace
