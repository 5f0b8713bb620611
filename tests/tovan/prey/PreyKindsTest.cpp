/*
 * Puts single prey into a running pond, holds the koi at chosen distances and checks how each kind
 * takes alarm, flees, hides, clings or becomes edible again. Put adds a prey, Keep sets it and the
 * koi a distance apart, and Run or RunUntil advance the game while a callback repeats the placing.
 * Without that repetition both would drift and change the distance under test.
 */
#include "PreyFixture.h"
#include "platform/core/Random.h"
#include "tovan/pond/DecoratorManagerClass.h"
#include "tovan/pond/ThreeLayerPlant.h"
#include "tovan/prey/PreyStickyClass.h"

namespace tovan {
namespace {

using lib::Vector2;
using lib::Common::PI;
using PreyKinds = PreyFixture;

// The steps run on one tadpole and build on each other. The koi 60 units behind it (bearing PI)
// leaves it NORMAL at first, yet the same place is FATAL once it has seen the koi 150 units ahead.
// Falling back to 150 behind lowers the alarm by a stage, and only 230, though in front, ends it.
TEST_F(PreyKinds, OnlySightRaisesTheAlarmAndOnlyDistanceEndsIt)
{
    const Prey tadpole = Put(TADPOLE, {});
    const struct {
        double distance, bearing;
        PreyBaseClass::Alarm alarm;
        double speed;
    } steps[] = {
        {60, PI, PreyBaseClass::NORMAL, 20}, {150, 0, PreyBaseClass::PREDATOR_DETECTED, 30},
        {60, PI, PreyBaseClass::FATAL, 50},  {150, PI, PreyBaseClass::PREDATOR_DETECTED, 30},
        {230, 0, PreyBaseClass::NORMAL, 20},
    };
    for (const auto& step : steps) {
        Run(0.3, [&] { Keep(*tadpole, step.distance, step.bearing); });
        EXPECT_EQ(tadpole->Status(), step.alarm) << step.distance;
        EXPECT_NEAR(tadpole->Speed(), step.speed, step.speed / 10);
    }
}

TEST_F(PreyKinds, SteerAwayFromTheKoiButNotOverTheRim)
{
    const PreySteering steering({.targetingFish = -0.8});
    const double rim = Pond().WorldMoveLimit();
    // The koi stands 100 above the prey and the rim 150 to its right, both within the range of
    // 200. The pushes add up to (-2.5, 0.4), a heading of about 2.98 radians: nearly straight
    // inward, tilted slightly away from the koi.
    Koi().SetPosition({rim - 150, -100});
    // The koi pushes down by 0.8 x (1 - 100 / 200), the rim left by 10 x (1 - 150 / 200).
    EXPECT_NEAR(steering.Choose(Pond(), {rim - 150, 0}, 200).heading, std::atan2(0.4, -2.5), 1e-9);

    Koi().SetPosition({});
    const Prey frost = Put(FROST, {});
    Keep(*frost, 60);
    Run(2);
    EXPECT_GT(Vector2::Distance(frost->Position(), Koi().Position()), 110);
}

TEST_F(PreyKinds, APufferIsInedibleFromPanicUntilItHasCalmedDown)
{
    const Prey puffer = Put(PUFFER, {});
    Run(3, [&] { Keep(*puffer, 150); });
    EXPECT_TRUE(puffer->IsEdible()) << "alarmed, but in no panic";
    // At 60 the alarm turns into panic. The comma first restores the distance and then yields the
    // condition that RunUntil waits for.
    ASSERT_TRUE(RunUntil(4, [&] { return Keep(*puffer, 60), !puffer->IsEdible(); }));
    Run(2, [&] { Keep(*puffer, 10); });
    // The same 150 that left the puffer edible at first does not calm it now; that takes the
    // retreat to 250.
    Run(4, [&] { Keep(*puffer, 150); });
    EXPECT_FALSE(puffer->IsEdible());
    EXPECT_TRUE(RunUntil(5, [&] { return Keep(*puffer, 250), puffer->IsEdible(); }));
}

TEST_F(PreyKinds, AShieldTakesABiteASecondAndItsPlatesFadeAway)
{
    const Prey shield = Put(SHIELD, {});
    const auto plates = [] {
        return std::ranges::count_if(Pond().Water().children(), [](const auto& child) {
            return dynamic_cast<scene::Image*>(child.get()) != nullptr;
        });
    };
    const auto before = plates();
    int frames = 0;
    long fallen = 0;
    ASSERT_TRUE(RunUntil(4, [&] {
        Keep(*shield, 10);
        ++frames;
        // Keeps the highest count, since plates fade and the number may sink again before the
        // shield dies.
        fallen = std::max(fallen, plates() - before);
        return shield->IsDead();
    }));
    EXPECT_THAT(fallen, testing::AnyOf(1, 3, 5));
    // One interval of 30 frames for each plate and one more for the death: three plates give 120
    // frames, and 114 to 126 pass.
    EXPECT_NEAR(frames, 30 * (fallen + 1), 6);
    Run(3);
    EXPECT_EQ(plates(), before);
}

TEST_F(PreyKinds, ALeafHidesInAPlantAndOneThatDiesThereLeavesTheNextVisible)
{
    ASSERT_TRUE(RunUntil(10, [] { return !Pond().DecorationManager()->HidingPlants().empty(); }));
    const Vector2 plant = Pond().DecorationManager()->HidingPlants().front()->Position();
    const Prey leaf = Put(LEAF, plant);
    // Follows the leaf's steering angle anew at each call, so that the koi stays in its sight, 90
    // units from the plant.
    const auto frighten = [&] { Koi().SetPosition(plant + Vector2::FromPolar(90, leaf->SteerAngle())); };
    const auto isSeen = [](const Prey& prey) { return prey->childAt(0)->isVisible(); };

    Run(2, frighten);
    EXPECT_LT(Vector2::Distance(leaf->Position(), plant), 10);
    EXPECT_FALSE(leaf->IsEdible() || isSeen(leaf));
    Koi().SetPosition(plant - plant.Normalized() * 300);
    Run(1);
    EXPECT_TRUE(leaf->IsEdible() && isSeen(leaf));
    EXPECT_GT(leaf->Speed(), 15);

    // Hides the leaf again so that it dies invisible. The next leaf must not inherit that state,
    // and the ASSERT shows that the setup got there.
    leaf->SetPosition(plant);
    Run(0.2, frighten);
    ASSERT_FALSE(isSeen(leaf));
    leaf->Die();
    EXPECT_TRUE(isSeen(Put(LEAF, {})));
}

TEST_F(PreyKinds, AnAngelGathersItselfThenDashesAndAJellyPulses)
{
    const auto speedsOf = [this](const Prey& prey, double seconds) {
        std::vector<double> speeds;
        Run(seconds, [&] { speeds.push_back(prey->Velocity().length()); });
        return speeds;
    };
    const Prey angel = Put(ANGEL, {});
    Keep(*angel, 60, PI / 2);
    const auto dash = speedsOf(angel, 3);
    // These are iterators into dash, so comparing them with each other compares moments: the
    // slowest frame must come before the fastest. By the last frame the speed has settled near 80.
    const auto [slowest, fastest] = std::ranges::minmax_element(dash);
    EXPECT_LT(*slowest, 25);
    EXPECT_GT(*fastest, 330);
    EXPECT_LT(slowest, fastest);
    EXPECT_NEAR(dash.back(), 80, 8);

    const auto [lull, surge] = std::ranges::minmax(speedsOf(Put(JELLY, Koi().Position() + Vector2{100, 0}), 2.5));
    EXPECT_LT(lull, surge / 4);
}

TEST_F(PreyKinds, ACalmMinnowDartsAShortWayEveryFewSeconds)
{
    // The koi keeps its distance, far beyond the Minnow's sight, and so near that the Minnow is not culled.
    const Vector2 apart{0, 250};
    const Prey minnow = Put(MINNOW, Koi().Position() + apart);
    std::vector<std::pair<double, double>> frames; // speed, travel
    Vector2 last = minnow->Position();
    Run(9.5, [&] {
        Koi().SetPosition(minnow->Position() - apart);
        frames.emplace_back(minnow->Velocity().length(), Vector2::Distance(last, minnow->Position()));
        last = minnow->Position();
    });
    ASSERT_EQ(minnow->Status(), PreyBaseClass::NORMAL);

    // By then it has reached its normal speed, and holds it between darts. Each prey's tuning varies a little.
    const double normal = frames[100].first;
    ASSERT_NEAR(normal, 100, 10);
    struct Dart {
        int start = 0, end = 0;
        double travel = 0, peak = 0;
    };
    std::vector<Dart> darts;
    for (int frame = 100; frame < std::ssize(frames); ++frame) {
        const auto [speed, travel] = frames[frame];
        if (speed < normal + 0.1) {
            EXPECT_NEAR(speed, normal, 0.01) << frame;
            continue;
        }
        // One calm frame is enough to part two darts: after an end of 140, frame 141 extends the
        // dart, while 142 begins another.
        if (darts.empty() || darts.back().end != frame - 1)
            darts.push_back({.start = frame});
        darts.back().end = frame;
        darts.back().travel += travel;
        darts.back().peak = std::max(darts.back().peak, speed);
    }
    // About 470 frames are left at 60 a second. Four starts 120 apart span 360 of them, and a
    // fifth would need 480.
    ASSERT_EQ(darts.size(), 4u);
    for (const Dart& dart : darts) {
        // It ends once it has gone as far as it sees, long before it could reach its fast speed.
        EXPECT_GT(dart.travel, 40 * 0.9) << dart.start;
        // With a normal speed of 100 the limit is 49: 40 plus a tenth, plus three frames of normal
        // travel.
        EXPECT_LT(dart.travel, 40 * 1.1 + 3 * normal / 60) << dart.start;
        EXPECT_GT(dart.peak, normal + 5) << dart.start;
        EXPECT_LT(dart.peak, normal * 1.2) << dart.start;
    }
    for (std::size_t dart = 1; dart < darts.size(); ++dart)
        EXPECT_NEAR(darts[dart].start - darts[dart - 1].start, 120, 2);
}

TEST_F(PreyKinds, StickiesSlowTheirHostUntilTheyLetGoOrDie)
{
    const Prey angel = Put(ANGEL, {});
    const Prey host = Put(DART, {});
    const Prey stickies[] = {Put(STICKY, {}), Put(STICKY, {})};
    // Holds all four at one spot 250 units from the koi, so the angel is as near to the stickies
    // as the dart and must still stay free.
    const auto crowd = [&] {
        for (const Prey& prey : {angel, host, stickies[0], stickies[1]})
            prey->SetPosition(Koi().Position() + Vector2{0, 250});
    };
    const auto drag = [&] { return host->Effects().CombinedEffect().speed_fast; };
    // The grip comes between 1.9 and 2.2 seconds of closeness. Each sticky multiplies the speed by
    // 0.7, so two give 0.49, and the death of one brings back 0.7.
    Run(1.9, crowd);
    EXPECT_EQ(drag(), 1);
    Run(0.3, crowd);
    EXPECT_NEAR(drag(), 0.49, 1e-9);
    EXPECT_TRUE(angel->Effects().Empty());

    stickies[0]->Die();
    EXPECT_NEAR(drag(), 0.7, 1e-9);
    host->Die();
    Run(0.5);
    EXPECT_GT(stickies[1]->Speed(), 0);
}

TEST_F(PreyKinds, AStickyOnTheKoiIsInedibleUntilLeftBehind)
{
    const auto sticky = std::static_pointer_cast<PreyStickyClass>(Put(STICKY, {200, 0}));
    journey.play("down 285 150");
    const auto swim = [] { Koi().SetPosition({}); };
    Run(2, [&] { swim(), Keep(*sticky, 200); });
    ASSERT_TRUE(RunUntil(3, [&] {
        swim();
        // Near one joint after another, since it holds on to only one of them.
        sticky->SetPosition(Koi().GetStickablePosition(core::random().integer(3, 6)));
        return sticky->IsAttachedTo(Koi());
    }));
    EXPECT_FALSE(sticky->IsEdible());
    EXPECT_NEAR(Koi().Effects().CombinedEffect().speed_normal, 0.7, 1e-9);

    // Letting go is not enough to make it edible: 10 units from the koi it stays inedible, and
    // only at 90 does it become food again.
    Population().DetachStickyPrey(Koi());
    EXPECT_TRUE(Koi().Effects().Empty());
    Run(0.2, [&] { swim(), Keep(*sticky, 10); });
    EXPECT_FALSE(sticky->IsEdible() || sticky->IsDead());
    Run(0.2, [&] { swim(), Keep(*sticky, 90); });
    EXPECT_TRUE(sticky->IsEdible());
}

TEST_F(PreyKinds, AStickyLetsGoWithinAboutFiftyUnitsOfAHidingPlantsCentre)
{
    ASSERT_TRUE(RunUntil(10, [] { return !Pond().DecorationManager()->HidingPlants().empty(); }));
    const ThreeLayerPlant& plant = *Pond().DecorationManager()->HidingPlants().front();
    // The square root of 0.2 of half the bottom layer's width: 240 wide, though its leaves are drawn about 200 wide.
    EXPECT_EQ(plant.Radius(), 120);
    const auto sticky = std::static_pointer_cast<PreyStickyClass>(Put(STICKY, plant.Position() + Vector2{300, 0}));
    journey.play("down 285 150");
    // The limit comes to about 53.7, so 52 lies just inside and 56 just outside. The first pair
    // names its type, which the braced ones after it then take on.
    for (const auto& [distance, letsGo] : {std::pair{44.0, true}, {52.0, true}, {56.0, false}}) {
        ASSERT_TRUE(RunUntil(5, [&] {
            Koi().SetPosition(plant.Position() + Vector2{300, 0});
            sticky->SetPosition(Koi().GetStickablePosition(core::random().integer(3, 6)));
            return sticky->IsAttachedTo(Koi());
        }));
        Run(2.0 / 60, [&] { Koi().SetPosition(plant.Position() + Vector2{distance, 0}); });
        EXPECT_EQ(sticky->IsAttachedTo(Koi()), !letsGo) << distance;
    }
}

} // namespace
} // namespace tovan
