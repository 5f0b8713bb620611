/*
 * Tests armatures from skeleton data to drawn pixels, event callbacks and reuse. The fixture is
 * itself the asset source: it serves skeleton and atlas JSON out of a map, and one two-coloured
 * texture, so a test changes what can be found by editing the map. Tests advance a WorldClock by
 * hand, mostly the default one through Step. The callbacks from Listening collect names and
 * labels, which Step hands back, so an expectation on Step covers just that stretch of time.
 */
#include "lib/armature/ArmatureInstance.h"

#include "platform/allocations/AllocationCounter.h"
#include "platform/core/Json.h"
#include "platform/host/Bitmap.h"
#include "platform/scene/Stage.h"
#include "support/OffscreenDevice.h"

#include <gmock/gmock.h>

namespace lib {
namespace {

using armature::WorldClock;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// A red square with a blue tail behind it, to its left.
constexpr const char* SKELETON = R"({"armatures": [{
    "name": "Newt",
    "bones": [
        {"name": "body", "image": "red"},
        {"name": "hip", "parent": "body", "x": -5},
        {"name": "tail", "parent": "hip", "image": "blue", "pivot": [8, 5], "layer": -1},
        {"name": "shine", "image": "blue", "glows": true, "alpha": 0}
    ],
    "animations": [
        {"name": "swim", "duration": 1, "bones": {"body": {"x": [0, 40], "easing": "linear"}},
         "events": [{"time": 0, "label": "first"}, {"time": 0.5, "label": "middle"}, {"time": 1, "label": "last"}]},
        {"name": "rest", "duration": 2, "fadeIn": 0.5},
        {"name": "shine", "duration": 1, "bones": {"shine": {"alpha": [1]}}}
    ]}]})";
constexpr const char* ATLAS = R"({"SubTexture": [{"name": "red", "x": 0, "y": 0, "width": 20, "height": 20},
                                                {"name": "blue", "x": 20, "y": 0, "width": 20, "height": 20}]})";
constexpr host::Pixel RED{255, 0, 0, 255};
constexpr host::Pixel BLUE{0, 0, 255, 255};
constexpr host::Pixel BLACK{0, 0, 0, 255};

class Armatures : public testing::Test, public core::Object, private IArmatureAssetSource {
protected:
    Armatures()
    {
        host::Bitmap picture(40, 20);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                picture.setPixel(x, y, x < 20 ? RED : BLUE);
        // At scale 2 the 20 pixels of a square become 10 units, the size that the positions in the
        // tests count on.
        texture = scene::Texture::fromBitmap(picture, {.scale = 2});
        // The source is static and shared by the instances, so the destructor clears it before the
        // fixture's members are gone.
        ArmatureInstance::SetArmatureAssetSource(this);
    }
    ~Armatures() override { ArmatureInstance::SetArmatureAssetSource(nullptr); }

    ArmatureInstance::Options Listening()
    {
        return {.onComplete = {*this, [this](const std::string& name) { heard.push_back(name + " done"); }},
                .onFrameEvent = {*this, [this](const std::string& label) { heard.push_back(label); }}};
    }
    std::vector<std::string> Step(double seconds)
    {
        WorldClock::defaultClock().advanceTime(seconds);
        // Taking the list also empties it, so the next step starts with nothing heard.
        return std::exchange(heard, {});
    }
    /// Where the body is, in the armature's own units.
    static double BodyX(const ArmatureInstance& newt) { return newt.Display().localBounds().right() - 5; }

    support::OffscreenDevice device{100, 100};
    std::shared_ptr<scene::Stage> stage = scene::make<scene::Stage>();
    scene::TexturePtr texture;
    std::map<std::string, std::string, std::less<>> files{{"NewtSkeleton", SKELETON}, {"NewtAtlas", ATLAS}};
    std::vector<std::string> heard;

private:
    armature::ArmatureFactory& ArmatureFactory() override { return _factory; }
    scene::TexturePtr GetArmatureTexture(std::string_view) const override { return texture; }
    std::shared_ptr<const core::Value> GetSkeletonData(std::string_view name) const override
    {
        const auto file = files.find(name);
        return file == files.end() ? nullptr : std::make_shared<core::Value>(core::parseJson(file->second));
    }
    std::shared_ptr<const core::Value> GetArmatureTextureAtlasData(std::string_view name) const override
    {
        return GetSkeletonData(name);
    }

    armature::ArmatureFactory _factory;
};

TEST_F(Armatures, AreDrawnInTheirPoseWithoutHiddenBones)
{
    ArmatureInstance newt("Newt", stage.get(), {.animation = "swim"});
    newt.SetPosition(30, 50);
    Step(0.5);
    // Half-way through, the body is at 20, which is 50 on the stage, and covers 45 to 55. The tail
    // hangs by its pivot of 8 from the hip at 45 and covers 37 to 47. Pixel 46 lies in both and is
    // red because the tail's layer is -1; pixel 40 is tail alone.
    EXPECT_EQ(stage->takePicture().pixel(46, 50), RED);
    EXPECT_EQ(stage->takePicture().pixel(40, 50), BLUE);
    // The bounds run from the tail's 37 to the body's 55. The bone "shine" has alpha 0 and is left
    // out, or they would begin at 25.
    EXPECT_EQ(newt.Display().bounds(), (core::Rect{37, 45, 18, 10}));

    newt.GetBone("hip")->setVisible(false);
    newt.PlayAnimationByName("shine");
    // The new animation does not move the body, which returns to 30 at once. The tail would now
    // cover 17 to 27, so black at 20 shows that hiding a bone hides its children.
    EXPECT_EQ(stage->takePicture().pixel(20, 50), BLACK);
    // A bone that glows adds its colour to what lies below: blue on red gives magenta.
    EXPECT_EQ(stage->takePicture().pixel(30, 50), (host::Pixel{255, 0, 255, 255}));
    EXPECT_EQ(newt.GetBone("wing"), nullptr);
}

TEST_F(Armatures, ReportFramesInEveryLoopAndCompleteOnce)
{
    ArmatureInstance newt("Newt", stage.get(), Listening());
    newt.PlayAnimationByName("swim", 2);
    EXPECT_THAT(Step(0.25), ElementsAre("first"));
    // The step from 0.25 to 1.25 crosses the end of the loop, so it reports the event at 1 of the
    // old loop and then the one at 0 of the new.
    EXPECT_THAT(Step(1), ElementsAre("middle", "last", "first"));
    // However long the step, playback ends after the second loop, and the completion follows the
    // last events.
    EXPECT_THAT(Step(5), ElementsAre("middle", "last", "swim done"));
    EXPECT_THAT(Step(5), IsEmpty());
    EXPECT_FALSE(newt.IsCurrentAnimationPlaying());
    EXPECT_EQ(newt.CurrentAnimationElapsedTime(), newt.CurrentAnimationDuration());
    // A finished animation holds its last pose. BodyX works from the right edge, which belongs to
    // the body, since the tail ends 3 units left of the body's centre.
    EXPECT_EQ(BodyX(newt), 40);

    newt.PlayAnimationByName("swim");
    // A step over a billion loops reports the events of one loop instead of all of them, yet keeps
    // its place within the loop: 0.25 * 40 = 10.
    EXPECT_THAT(Step(1e9 + 0.25), ElementsAre("first", "middle", "last", "first"));
    EXPECT_EQ(BodyX(newt), 10);
}

TEST_F(Armatures, PauseScaleTimeAndFadeIn)
{
    ArmatureInstance newt("Newt", stage.get());
    EXPECT_FALSE(newt.IsCurrentAnimationPlaying());
    // No animation has been named, so this starts the first one in the skeleton.
    newt.PlayCurrentAnimation();
    EXPECT_EQ(newt.CurrentAnimationName(), "swim");
    newt.SetCurrentAnimationTimeScale(0.5);
    Step(0.5);
    newt.StopCurrentAnimation();
    Step(0.3);
    newt.PlayCurrentAnimation();
    Step(0.5);
    // Two steps of 0.5 at half speed make 0.5 seconds, and the 0.3 during the pause do not count:
    // 40 * 0.5 = 20.
    EXPECT_EQ(BodyX(newt), 20);

    newt.PlayAnimationByName("rest");
    EXPECT_EQ(BodyX(newt), 20);
    Step(0.125);
    // The old pose fades out evenly over 0.5 seconds: 20 * (1 - 0.125 / 0.5) = 15. The half speed
    // set for "swim" does not slow this.
    EXPECT_EQ(BodyX(newt), 15);
    Step(2);
    EXPECT_EQ(BodyX(newt), 0);
}

TEST_F(Armatures, FollowOnlyTheClockTheyWereLastGiven)
{
    // Declared before the armature so that it is destroyed after it.
    WorldClock other;
    ArmatureInstance newt("Newt", nullptr, {.animation = "swim", .clock = &other});
    const auto timeAfterBothClocks = [&] {
        // The two clocks advance by different amounts, so the elapsed time tells which of them was
        // followed.
        Step(0.125);
        other.advanceTime(0.25);
        return newt.CurrentAnimationElapsedTime();
    };
    // Without a parent the armature follows no clock, not even the one named in its options.
    EXPECT_EQ(timeAfterBothClocks(), 0);
    newt.AddToParent(stage.get());
    newt.AddToParent(nullptr, -1, &other);
    // A call with a null parent does not switch clocks: only the default one's 0.125 has been
    // added.
    EXPECT_EQ(timeAfterBothClocks(), 0.125);
    newt.AddToWorldClock(&other);
    EXPECT_EQ(timeAfterBothClocks(), 0.375);
    newt.RemoveFromParent();
    newt.PlayCurrentAnimation();
    // Removal also takes the armature off its clock, and playing does not put it back.
    EXPECT_EQ(timeAfterBothClocks(), 0.375);
}

TEST_F(Armatures, MayBeChainedRemovedOrDroppedByTheirOwnCallbacks)
{
    std::optional<ArmatureInstance> chained, removed, dropped;
    auto options = Listening();
    // The callback destroys the instance that is calling it, at the first event of the step.
    options.onFrameEvent = {*this, [&] { dropped.reset(); }};
    dropped.emplace("Newt", stage.get(), options).PlayAnimationByName("swim", 1);
    options.onFrameEvent = {*this, [&] { removed->RemoveFromParent(); }};
    removed.emplace("Newt", stage.get(), options).PlayAnimationByName("swim", 1);
    options = {.onComplete = {*this, [&] { chained->PlayAnimationByName("rest"); }}};
    chained.emplace("Newt", stage.get(), options).PlayAnimationByName("swim", 1);

    // The first two would note "swim done" if they ran to their end, so an empty list shows that
    // they stopped at their first event. The third starts "rest" from within its own completion.
    EXPECT_THAT(Step(1), IsEmpty());
    EXPECT_EQ(stage->childCount(), 1);
    EXPECT_EQ(chained->CurrentAnimationName(), "rest");
    EXPECT_TRUE(chained->IsCurrentAnimationPlaying());

    removed->AddToParent(stage.get(), 0);
    removed->PlayAnimationByName("rest");
    EXPECT_THAT(Step(0.1), IsEmpty());
    EXPECT_EQ(stage->childIndex(removed->Display()), 0);
}

TEST_F(Armatures, AreReusedLastReturnedFirst)
{
    ArmatureInstance first("Newt", stage.get());
    // With the files gone, the second armature can only come from what the factory kept of the
    // first.
    files.clear();
    ArmatureInstance second("Newt", stage.get(), Listening());
    const auto* firstDisplay = &first.Display();
    second.PlayAnimationByName("swim");
    second.SetPosition(3, 4);
    second.SetScale(2, 2);
    second.SetAlpha(0.5);
    second.GetBone("tail")->setVisible(false);
    first.DestroyArmature();
    second.DestroyArmature();
    // The second call must do nothing. If the armature were put back twice, the last instance of
    // this test would get it again instead of the first one.
    second.DestroyArmature();
    EXPECT_EQ(stage->childCount(), 0);
    EXPECT_THROW(second.Display(), std::logic_error);

    ArmatureInstance third("Newt", stage.get());
    // Reuse resets the transform, the animation and the listeners, but alpha and the visibility of
    // bones stay as the last user left them. A new user who needs other values has to set them.
    EXPECT_EQ(third.Display().transform(), core::Matrix{});
    EXPECT_EQ(third.Alpha(), 0.5);
    EXPECT_FALSE(third.GetBone("tail")->isVisible());
    EXPECT_FALSE(third.IsCurrentAnimationPlaying());
    third.PlayAnimationByName("swim", 1);
    EXPECT_THAT(Step(1), IsEmpty());
    // The third instance took the armature that was returned last, so the one returned before it
    // is next.
    EXPECT_EQ(&ArmatureInstance("Newt").Display(), firstDisplay);
}

TEST_F(Armatures, OutliveADisposedContainer)
{
    const auto container = stage->addChild(scene::make<scene::Sprite>());
    ArmatureInstance newt("Newt", container.get());
    container->dispose();
    newt.AddToParent(stage.get());
    // The armature stands at the origin and its body reaches 5 units each way, so this pixel lies
    // inside it.
    EXPECT_EQ(stage->takePicture().pixel(2, 2), RED);
}

TEST_F(Armatures, ShareADrawCallAndAllocateNothingInASteadyFrame)
{
    int events = 0;
    std::vector<std::unique_ptr<ArmatureInstance>> newts;
    const ArmatureInstance::Options options{.animation = "swim", .onFrameEvent = {*this, [&] { ++events; }}};
    while (newts.size() < 50)
        newts.emplace_back(std::make_unique<ArmatureInstance>("Newt", stage.get(), options))->SetPosition(30, 50);
    // The first frames grow the renderer's buffers, and the driver's.
    for (int frame = 0; frame < 10; ++frame)
        device.device.drawFrame();

    const allocations::AllocationCounter allocated;
    for (int frame = 0; frame < 5; ++frame) {
        WorldClock::defaultClock().advanceTime(0.25);
        // Asking for the animation in every frame shows that switching allocates nothing either.
        // This armature hears only "first" before it leaves "swim".
        newts[0]->PlayAnimationByName("rest");
        device.device.drawFrame();
    }
    EXPECT_EQ(allocated.count(), 0);
    EXPECT_EQ(stage->drawCalls(), 1);
    // Five frames reach 1.25 seconds, in which the other 49 hear first, middle, last and first
    // again: 196 events, and one from the armature that was switched.
    EXPECT_EQ(events, 49 * 4 + 1);
}

TEST_F(Armatures, NameWhatIsMissingOrDamaged)
{
    const struct {
        std::string name;
        const char* skeleton;
        const char* complaint;
    } cases[] = {
        {"Absent", nullptr, "AbsentSkeleton"},
        {"Broken", R"({"armatures": [{"name": "A", "bones": 3}]})", "BrokenSkeleton"},
        {"Empty", R"({"armatures": []})", "No armature name found in skeleton data!"},
        {"Bare", R"({"armatures": [{"name": "A", "bones": [{"name": "b", "image": "green"}]}]})", "green"},
    };
    for (const auto& test : cases) {
        if (test.skeleton)
            files[test.name + "Skeleton"] = test.skeleton;
        // The atlas is good in each case, so the complaint has to come from the skeleton or from
        // what it asks of the atlas.
        files[test.name + "Atlas"] = ATLAS;
        EXPECT_THAT([&] { ArmatureInstance(test.name, stage.get()); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(test.complaint)));
    }
    EXPECT_THAT([&] { ArmatureInstance("Newt", stage.get(), {.animation = "fly"}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("fly")));
    // A constructor that throws must leave nothing behind on the stage.
    EXPECT_EQ(stage->childCount(), 0);
}

} // namespace
} // namespace lib
