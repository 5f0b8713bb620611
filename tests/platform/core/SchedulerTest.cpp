/*
 * Drives the scheduler and its timers frame by frame with a clock the test controls, and reads the
 * order of callbacks from one string. Callbacks are bound to the fixture's owner, so disposing it
 * silences all that are still waiting. Results of background work come back through the same
 * frames.
 */
#include "platform/core/Timer.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

#include <thread>

namespace core {
namespace {

struct SchedulerTest : testing::Test, support::Frames {
    Callback<> note(const char* text)
    {
        return {owner, [this, text] { heard += text; }};
    }

    Object owner;
    std::string heard;
};

TEST_F(SchedulerTest, FiresEarliestFirstAndNeverWithinTheFrameThatAsked)
{
    scheduler.callLater(note("c"), 30);
    // By the end of this long frame the inner call is already due, yet it waits for the next one.
    // Otherwise a callback that asks for itself again could keep a frame from ending.
    scheduler.callLater({owner, [&] { scheduler.callLater(note("d")); }});
    scheduler.callLater(note("a"), 10);
    scheduler.callLater(note("b"), 10);

    step(1);
    EXPECT_EQ(heard, "abc");
    step();
    EXPECT_EQ(heard, "abcd");
}

TEST_F(SchedulerTest, ARepeatingTimerKeepsItsPaceAndFiresOnceAfterAStall)
{
    Timer timer;
    timer.startRepeating(100, note("x"));
    // Starting a running timer replaces its earlier schedule, so no x is heard. Two seconds at 500
    // ms give four calls.
    timer.startRepeating(500, note("t"));
    run(2);
    EXPECT_EQ(heard, "tttt");

    // The long frame covers many periods but brings one call, and the short frame after it does
    // not catch up on the rest.
    step(60);
    step();
    EXPECT_EQ(heard, "ttttt");

    timer.stop();
    run(1);
    EXPECT_EQ(heard, "ttttt");
}

TEST_F(SchedulerTest, ATimerStoppedByAnEarlierOneInTheSameFrameStaysSilent)
{
    Timer first, second;
    // Both delays have passed when the frame runs, so the second timer must be checked again just
    // before it fires.
    first.startOnce(1, {owner, [&] { second.stop(); }});
    second.startOnce(2, note("late"));
    step();
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(first.isRunning());
}

TEST_F(SchedulerTest, TimersAndBackgroundWorkEndWithTheirOwner)
{
    Timer timer;
    timer.startRepeating(10, note("timer"));
    scheduler.callLater(note("call"));
    scheduler.runInBackground([] {}, note("work"));

    owner.dispose();
    run(1);
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(timer.isRunning());
}

TEST_F(SchedulerTest, BackgroundWorkArrivesInOrderAndErrorsReachTheCatchAll)
{
    scheduler.setCatchAll({owner, [&](const std::exception& error) { heard += error.what(); }});
    // Results arrive in the order of asking, so the sleeping job still comes first. A job that
    // throws skips its own callback and reports to the catch-all instead. An error thrown by a
    // callback does not keep the later ones from running.
    scheduler.runInBackground([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }, note("slow "));
    scheduler.runInBackground([] { throw std::runtime_error("broken "); }, note("never "));
    scheduler.runInBackground([] {}, note("fast "));
    scheduler.callLater({owner, [] { throw std::runtime_error("thrown "); }});
    scheduler.callLater(note("after"));

    step();
    EXPECT_EQ(heard, "slow broken fast thrown after");
}

} // namespace
} // namespace core
