/*
 * Checks the turn rate that Steering gives for a heading, a target, a speed and an agility limit,
 * and the heading that AvoidObstacles picks to get round plants. Steering remembers its recent
 * rates, so tests of a first answer use a fresh object.
 */
#include "tovan/koi/Steering.h"

#include "tovan/koi/Obstacles.h"

#include <gtest/gtest.h>

namespace tovan {
namespace {

using lib::Vector2;
using lib::Common::PI;

Vector2 Towards(double angle, double distance = 100)
{
    return Vector2::FromPolar(distance, angle);
}

TEST(Steering, ASlowKoiTurnsAtTheBrakingRateAndTheShortWayRound)
{
    EXPECT_NEAR(Steering().Update(0, Towards(1), 10, 4.8), 1.483, 0.001);
    EXPECT_NEAR(Steering().Update(0, Towards(1), 10, 0.7), 1.483, 0.001);
    EXPECT_EQ(Steering().Update(0, Towards(1), 0, 4.8), 0);

    Steering steering;
    EXPECT_LT(steering.Update(0.1 + 4 * PI, Towards(6.2), 10, 4.8), 0);
    // The plain difference of 6.1 becomes 6.1 - 2 * PI = -0.183, whatever whole turns the heading
    // contains.
    EXPECT_NEAR(steering.PendingTurn(), -0.183, 0.001);
}

TEST(Steering, TheRateIsDrawnTowardsTheAgilityLimitOneSampleAtATime)
{
    Steering steering;
    const double braking = steering.Update(0, Towards(2), 77.5, 2.75);
    const double second = steering.Update(0, Towards(2), 77.5, 2.75);
    // The rate is the mean of the last five rates and one new sample, which at this speed is a
    // quarter of the limit. The first answer stands in for rates not yet given.
    EXPECT_DOUBLE_EQ(second, (5 * braking + 2.75 / 4) / 6);
    EXPECT_DOUBLE_EQ(steering.Update(0, Towards(2), 77.5, 2.75), (4 * braking + second + 2.75 / 4) / 6);

    for (int frame = 0; frame < 200; ++frame)
        steering.Update(0, Towards(2), 300, 4.8);
    EXPECT_NEAR(steering.TurnRate(), 4.8, 0.001);
}

TEST(Obstacles, AreLeftByTheNearestWay)
{
    const auto plant = [](double bearing, double distance = 300) {
        // This radius makes a plant cover 0.2 radians to each side of its bearing.
        return Obstacle{Towards(bearing, distance), distance * std::tan(0.2)};
    };
    const struct {
        const char* what;
        double heading;
        std::vector<Obstacle> plants;
        std::optional<double> expected;
    } cases[] = {
        {"too far to matter", 1, {plant(1, 381)}, {}},
        {"just right of one", 1.05, {plant(1)}, 1.2 + 0.3 * PI},
        {"just left of one, a turn later", 0.95 - 2 * PI, {plant(1)}, 0.8 - 0.3 * PI},
        {"already past one", 2, {plant(1)}, 2},
        {"two that overlap are one", 1.2, {plant(1), plant(1.3)}, 1.5 + 0.3 * PI},
        {"into the gap before the next", 1.1, {plant(1), plant(4), plant(2)}, 1.5},
        {"already in the gap", 1.4, {plant(1), plant(2)}, {}},
        {"the gap across a whole turn", 5.1, {plant(1), plant(5)}, (5.2 - 2 * PI + 0.8) / 2},
    };
    // One at 1 covers 0.8 to 1.2, and is cleared by a further 0.3 * PI. With another at 2, the gap
    // of 1.2 to 1.8 is too narrow for that, so its middle, 1.5, is taken.
    for (const auto& [what, heading, plants, expected] : cases) {
        const auto result = AvoidObstacles({}, heading, plants, 440);
        ASSERT_EQ(result.has_value(), expected.has_value()) << what;
        EXPECT_NEAR(result.value_or(0), expected.value_or(0), 1e-9) << what;
    }
    const Obstacle inTheWay[] = {{{0, 300}, 100}};
    // Beyond the rim of 440 the way back to the centre wins, even with a plant on it.
    EXPECT_DOUBLE_EQ(AvoidObstacles({0, 441}, 0, inTheWay, 440).value(), 1.5 * PI);
}

} // namespace
} // namespace tovan
