/*
 * Checks the prey as a crowd: how many and which kinds are spawned, which are removed, which one a
 * tap picks, how many fit in a mouthful, and what fifty of them cost in drawing and memory. The
 * tests fill the population through the fixture and then call its manager directly, often without
 * running the game.
 */
#include "PreyFixture.h"
#include "platform/allocations/AllocationCounter.h"
#include "platform/scene/Stage.h"
#include "tovan/pond/PondViewportClass.h"

#include <set>

namespace tovan {
namespace {

using lib::Vector2;
using PreyPopulation = PreyFixture;

TEST_F(PreyPopulation, FillsUpOffScreenWithTheKindsOfTheRecipes)
{
    Population().UpdateAvailablePrey(2);
    Population().UpdateAvailablePrey(99);
    for (int tick = 0; tick < 40; ++tick)
        Population().UpdatePreyTick();

    EXPECT_EQ(Population().Preys().size(), 25U);
    std::set<int> kinds;
    for (const Prey& prey : Population().Preys()) {
        kinds.insert(prey->Type());
        EXPECT_LE(prey->Position().length(), Pond().WorldMoveLimit());
        EXPECT_FALSE(Pond().Camera().IsInsideWater(prey->Position(), prey->width(), prey->height()));
    }
    EXPECT_THAT(kinds, testing::ElementsAre(DART, JELLY, TADPOLE, STICKY));

    const int teleport = 14;
    EXPECT_FALSE(Population().Spawn(teleport)) << "a row without a class";
    EXPECT_FALSE(Population().Spawn(99)) << "no row";
}

TEST_F(PreyPopulation, CullsEveryPreyBeyondTheBox)
{
    const Vector2 box{2.6 * Pond().Width(), 2.6 * Pond().Height()};
    // Two prey lie 50 beyond one side each and must go. The third, at 0.9 of both half-sides, is
    // farther from the middle than the shorter half-side is long, but a box, unlike a circle of
    // that radius, keeps it.
    const Prey left = Put(DART, {-box.x - 50, 0}), below = Put(DART, {0, box.y + 50}), corner = Put(DART, box * 0.9);
    Run(0.05);
    Population().NotifyFishGainLevel();
    EXPECT_TRUE(left->IsDead() && below->IsDead());
    EXPECT_THAT(Population().Preys(), testing::ElementsAre(corner));
}

TEST_F(PreyPopulation, ATapFindsTheNearestLivePreyAndAMouthHoldsSix)
{
    const Prey first = Put(DART, {190, 0}), second = Put(DART, {210, 0});
    Put(DART, {200, 0})->Die();
    // The dead prey lies right under the tap but is passed over, and of the two that are 10 units
    // away the first one put wins. At (201, 29) the second is nearer, by 30.4 to 31.0.
    EXPECT_EQ(Population().IsTapOnPrey({200, 0}), first);
    EXPECT_EQ(Population().IsTapOnPrey({201, 29}), second);
    EXPECT_EQ(Population().IsTapOnPrey({240, 0}), nullptr);

    constexpr int SHOAL = 7;
    std::vector<Prey> shoal;
    shoal.reserve(SHOAL);
    for (int count = 0; count < SHOAL; ++count)
        shoal.push_back(Put(TADPOLE, Koi().Position()));
    PreyManagerClass::Mouthful eaten;
    Population().FrameUpdate(0.01, 0, &Koi(), eaten);
    EXPECT_THAT(eaten, testing::ElementsAreArray(shoal.data(), 6));
}

TEST_F(PreyPopulation, FiftyOfAllKindsAllocateNothingAndDrawTogether)
{
    const auto drawCalls = [this] {
        journey.shot("prey-draw-calls");
        return Pond().stage()->drawCalls();
    };
    const int withoutPrey = drawCalls();
    ASSERT_GT(withoutPrey, 0);
    // Cycles through the kinds and spreads the prey on a spiral from 100 to 247 units.
    for (int count = 0; count < 50; ++count)
        Put(DART + count % TAUNT, Vector2::FromPolar(100 + 3 * count, count));
    Run(0.2);
    const int withPrey = drawCalls();
    RecordProperty("drawCalls", withPrey);
    RecordProperty("drawCallsWithoutPrey", withoutPrey);
    EXPECT_LE(withPrey, withoutPrey + 3);

    // Made before the counter, so that only the thirty frames are counted.
    PreyManagerClass::Mouthful eaten;
    const allocations::AllocationCounter allocations;
    for (int frame = 0; frame < 30; ++frame)
        Population().FrameUpdate(1.0 / 60, 0, nullptr, eaten);
    EXPECT_EQ(allocations.count(), 0U);
}

} // namespace
} // namespace tovan
