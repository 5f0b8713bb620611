/*
 * Drives tweens, delayed calls, frame clips and particles on an offscreen stage whose clock moves
 * only when a test calls step() or run(), so results are exact and repeatable. One step is 1/60 s
 * and run() takes seconds. Callbacks are tied to an object and fall silent once it is gone. The
 * repeat test uses an Animator of its own, because advance() lets it pass time in uneven slices.
 */
#include "platform/scene/FrameAnimation.h"
#include "platform/scene/ParticleSystem.h"
#include "support/OffscreenStage.h"

#include <gmock/gmock.h>

namespace scene {
namespace {

struct AnimationTest : testing::Test, support::OffscreenStage {
    core::Callback<> count(int& calls)
    {
        return {owner, [&calls] { ++calls; }};
    }

    core::Object owner;
    std::shared_ptr<Quad> quad = show<Quad>(10, 10);
};

TEST_F(AnimationTest, ATweenStartsFromWhereTheDelayLeavesItAndEndsOnTheVeryFrame)
{
    int completions = 0;
    const Tween move =
        tween(*quad, 0.5).x(100).alpha(0).ease(core::Easing::EaseIn).delay(0.25).onComplete(count(completions));
    step(14);
    EXPECT_TRUE(move.isWaiting());
    // The delay lasts 15 steps, so x changes while the tween still waits. Its start value has to
    // be read when the delay ends, not when the tween is made.
    quad->setX(20);
    step(16);
    // 30 steps are 0.5 s: 0.25 s of delay and half of the tween. Half way, this easing gives 0.5
    // cubed, 0.125, so x is 30.
    EXPECT_NEAR(quad->x(), 20 + 80 * 0.125, 1e-6);
    step(15);
    // Step 45 falls on 0.75 s. The comparison is exact because the target itself must be set, with
    // no rounding left from adding up steps.
    EXPECT_EQ(quad->x(), 100);
    EXPECT_EQ(quad->alpha(), 0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.isActive());
}

TEST_F(AnimationTest, RepeatsCarryTheirLeftoverTimeAndCanBeToldToRunOut)
{
    Animator clock;
    double number = 0;
    int repeats = 0;
    const Tween pulse =
        clock.tween(owner, 1).field(number, 10).repeat(Tween::FOREVER, 0.5).reverse().onRepeat(count(repeats));
    // A leg lasts 1 s and the pause 0.5 s. At 1.25 s the value rests at 10, at 1.75 s it is 0.25 s
    // into the way back, and at 3.25 s it is 0.25 s into the third leg.
    for (const auto& [seconds, expected] : {std::pair{1.25, 10.0}, {0.5, 7.5}, {1.5, 2.5}}) {
        clock.advance(seconds);
        EXPECT_NEAR(number, expected, 1e-9);
    }
    // Two repeats have already happened, so the leg under way becomes the last and ends at 10.
    pulse.repeat(1);
    clock.advance(5);
    EXPECT_EQ(number, 10);
    EXPECT_EQ(repeats, 2);

    // A round of no length would repeat without end inside a single advance, so it may turn only
    // once for each.
    clock.tween(owner, 0).repeat(Tween::FOREVER).onRepeat(count(repeats));
    clock.advance(1);
    EXPECT_EQ(repeats, 3);
}

TEST_F(AnimationTest, EverythingEndsWithItsOwnerOrWhenCancelled)
{
    int calls = 0;
    const auto call = [&] { ++calls; };
    {
        core::Object brief;
        // The completion callback belongs to the longer-lived owner, so its silence shows that the
        // tween itself ended with brief.
        tween(brief, 1).value(0, 1, [&](double) { ++calls; }).onComplete(count(calls));
        delayCall(0.5, {brief, call});
        animate(brief, call);
    }
    delayCall(0.5, count(calls)).cancel();
    tween(owner, 1).onUpdate(count(calls));
    cancelTweens(owner);
    // The first update disposes the target after 1/60 of the way, so x stays at 1 and completion
    // is not announced. The fixture's pointer keeps the quad readable.
    tween(*quad, 1).x(60).onUpdate({owner, [&] { quad->dispose(); }}).onComplete(count(calls));
    run(2);

    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(quad->x(), 1, 1e-9);
    EXPECT_EQ(stage->animator().activeCount(), 0);
}

TEST_F(AnimationTest, WhatIsStartedDuringAStepWaitsForTheNext)
{
    int calls = 0;
    animate(owner, [&] { calls += 100; });
    // The other function for this owner must not run at all, or its 100 would show in calls.
    animate(owner, [&] {
        stopAnimating(owner);
        // These calls have no delay, yet being added during a step they wait for the next one. The
        // second of the two later steps shows that none fires twice.
        for (int i = 0; i < 50; ++i)
            delayCall(0, count(calls));
    });
    step();
    EXPECT_EQ(calls, 0);
    step(2);
    EXPECT_EQ(calls, 50);
}

TEST_F(AnimationTest, ACallbackThatThrowsIsReportedAndStopsNoOther)
{
    std::vector<std::string> reported;
    core::Scheduler::current().setCatchAll(
        {owner, [&](const std::exception& error) { reported.emplace_back(error.what()); }});
    const auto failing = [&](const char* what) {
        return core::Callback<>(owner, [what] { throw std::runtime_error(what); });
    };
    int calls = 0;
    tween(owner, 0.5).onComplete(failing("completed"));
    core::Object stepper;
    // A throw does not end the stepping: it is reported in all 60 steps, and this is the one entry
    // still active at the end.
    animate(stepper, failing("stepped"));
    delayCall(0, count(calls));
    tween(*quad, 1).x(60);
    run(1);

    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(quad->x(), 60, 1e-9);
    EXPECT_EQ(std::ranges::count(reported, "completed"), 1) << "a tween completes once, even when that throws";
    EXPECT_EQ(std::ranges::count(reported, "stepped"), 60);
    EXPECT_EQ(stage->animator().activeCount(), 1);
}

TEST_F(AnimationTest, FramesLoopOrStopOnTheLast)
{
    const std::vector frames{support::plainTexture(1, 1), support::plainTexture(1, 1), support::plainTexture(1, 1)};
    const auto clip = show<FrameAnimation>(frames, 30);
    int completions = 0;
    clip->listen(FrameAnimation::COMPLETE, owner, [&] { ++completions; });
    clip->play();
    // 8 steps at 30 pictures a second move 4 pictures on: past the end once, which announces
    // COMPLETE, and then to index 1.
    step(8);
    EXPECT_EQ(clip->texture(), frames[1]);
    clip->setLoops(false);
    step(20);
    EXPECT_EQ(clip->texture(), frames[2]);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(AnimationTest, ParticlesTrailBehindTheirEmitterAndDieOut)
{
    quad->dispose();
    const auto config = ParticleConfig::parse(R"(<particles max="120"><life value="1"/>
        <start colour="#FF0000"><size value="10"/></start><end colour="#0000FF"><size value="10"/></end></particles>)",
                                              "trail");
    const auto trail = show<ParticleSystem>(config, support::plainTexture(4, 4));
    trail->start();
    step();
    for (int frame = 0; frame < 30; ++frame) {
        // The emitter moves 16 pixels a step while two particles are born. Spread along the path
        // they lie 8 apart and, being 10 wide, overlap; born on one spot they would leave gaps.
        trail->setEmitter({100.0 + 16 * frame, 50});
        step();
    }
    const host::Bitmap picture = stage->takePicture();
    EXPECT_NEAR(trail->particleCount(), 62, 1);
    EXPECT_TRUE(support::hasColour(picture, 1, 1, 0));
    EXPECT_TRUE(support::hasColour(picture, 564, 50, 0xFF0000));
    // Particles here are about 0.49 s into a life of 1 s, so blue has risen to about 0.49 * 255 =
    // 125.
    EXPECT_NEAR(picture.pixel(100, 50).b, 125, 6);
    for (int x = 100; x < 564; ++x)
        ASSERT_GT(picture.pixel(x, 50).r, 0) << "a gap at " << x;

    trail->stop();
    // Longer than one life, so the last particle has died and the system has left the animator.
    run(1.1);
    EXPECT_EQ(trail->particleCount(), 0);
    EXPECT_EQ(stage->animator().activeCount(), 0);
}

} // namespace
} // namespace scene
