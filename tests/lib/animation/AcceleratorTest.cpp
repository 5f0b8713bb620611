/*
 * Tests a mover that accelerates towards a target and brakes to stop on it, by stepping time and
 * reading Update.
 */
#include "lib/animation/AcceleratorClass.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace lib {

TEST(Accelerator, ArrivesExactlyFromAnyStartingVelocity)
{
    // From 0 to 100 at an acceleration of 100.
    const struct {
        // At velocity 200 the mover needs 2 seconds to brake and is then at 200, past the target;
        // coming back 100 takes 2 more, hence 150 at 3 seconds and arrival at 4.
        double velocity, seconds, value, arrivalSeconds;
    } cases[] = {{0, 1, 50, 2},         {0, 1.5, 87.5, 2}, {100, 0.2247, 25, 1.4495},
                 {-100, 1, -50, 3.449}, {200, 2, 200, 4},  {200, 3, 150, 4}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.velocity);
        support::Frames frames;
        AcceleratorClass mover;
        mover.Setup(100, 0, expected.velocity, 100);

        frames.step(expected.seconds);
        EXPECT_NEAR(mover.Update(), expected.value, 0.01);
        // This stops 0.01 seconds short of the arrival and the next step ends 0.01 after it, which
        // brackets the moment.
        frames.step(expected.arrivalSeconds - expected.seconds - 0.01);
        EXPECT_NE(mover.Update(), 100);
        frames.step(0.02);
        EXPECT_EQ(mover.Update(), 100);
    }
}

TEST(Accelerator, WaitsOutItsDelayAndReportsTheArrivalOnce)
{
    support::Frames frames;
    core::Object owner;
    int arrivals = 0;
    AcceleratorClass mover;
    mover.SetArriveCallback({owner, [&] { ++arrivals; }});
    mover.Setup(-100, 0, 0, 100, 500);

    frames.step(0.4);
    EXPECT_EQ(mover.Update(), 0);
    frames.step(3);
    EXPECT_EQ(mover.Update(), -100);
    // The Update that reaches the target does not call back yet; a later one does, and just once.
    EXPECT_EQ(arrivals, 0);
    mover.Update();
    mover.Update();
    EXPECT_EQ(arrivals, 1);
}

} // namespace lib
