/*
 * Loads skeletons from the art folder through the real reader and parser, and holds them to names
 * and times written down here. The helper `shipped` parses a folder's file afresh on each call,
 * and `animationOf` builds on it, throwing when a name is absent. One test asks whether names
 * exist, the other whether durations and events fit fixed moments. The paths are relative, so the
 * tests need a working directory in which "art" can be found.
 */
#include "platform/core/Files.h"
#include "platform/core/Json.h"
#include "platform/skeleton/SkeletonParser.h"

#include <gmock/gmock.h>

namespace armature {
namespace {

using testing::ElementsAre;
using testing::Field;

// Takes the first armature of the file; `at(0)` throws if there is none, so an empty skeleton
// fails the test instead of being read out of bounds.
ArmatureData shipped(const core::Path& folder)
{
    const core::Path file = "art" / folder / "skeleton.json";
    return parseSkeleton(core::parseJson(core::readFile(file)), file.string()).armatures.at(0);
}

// Returns a copy, because the pointer from `findAnimation` leads into the local armature, which is
// gone after the return.
AnimationData animationOf(const core::Path& folder, const char* name)
{
    const ArmatureData armature = shipped(folder);
    const AnimationData* animation = armature.findAnimation(name);
    return animation ? *animation : throw std::runtime_error(armature.name + " lacks " + name);
}

TEST(ShippedSkeletons, HaveWhatTheGameAsksFor)
{
    const std::pair<const char*, std::vector<const char*>> asked[] = {
        {"prey/PreyAngelFish", {"swim", "swim_faster"}},
        {"prey/PreyBoatman", {"wiggle"}},
        {"prey/PreyFrostFish", {"swim"}},
        {"prey/PreyPlankton", {"swim"}},
        {"prey/PreyPufferFish", {"Small_Swim", "Small_To_Big", "Big_Swim", "Big_To_Small"}},
        {"prey/PreyShieldFish", {"swim"}},
        {"prey/PreyTadpole", {"swim"}},
        {"prey/PreyTauntFish", {"swim"}},
        {"prey/PreyUpDownFish", {"swim"}},
        {"effects/pond/AgilityEnergy", {"start"}},
        {"effects/pond/PearlPond", {"start"}},
        {"effects/pond/SpeedEnergy", {"start"}},
        {"effects/pond/ascend", {"start", "ballsFloat"}},
        {"effects/pond/bite", {"start"}},
        {"effects/pond/yieldEggRadialAnimation", {"radialStart", "radialMid"}},
        {"effects/screens/RayEffects", {"spinningray", "spinningrayglowball", "spinningraypopup"}},
        {"effects/screens/Sparkles", {"sparkle"}},
    };
    for (const auto& [folder, animations] : asked)
        for (const char* name : animations)
            EXPECT_NO_THROW(animationOf(folder, name));

    const ArmatureData shield = shipped("prey/PreyShieldFish");
    for (int plate = 0; plate < 5; ++plate) {
        // Plate 0 has the bare bone name while the image numbers start at 1: plate 0 is
        // "headPattern" with an image ending in 01, plate 4 is "headPattern4" with one ending in
        // 05.
        const auto bone = shield.findBone(plate == 0 ? "headPattern" : "headPattern" + std::to_string(plate));
        EXPECT_EQ(shield.bones[bone.value()].image, "Shield_Fish/S_Fish_Plate_0" + std::to_string(plate + 1));
    }
}

TEST(ShippedSkeletons, KeepTimeWithTheScenesThatPlayThem)
{
    EXPECT_LT(animationOf("effects/pond/yieldEggRadialAnimation", "radialStart").duration, 0.9);

    const AnimationData ascension = animationOf("effects/pond/ascend", "start");
    const auto labelled = [](const char* label) { return Field(&FrameEvent::label, label); };
    EXPECT_GT(ascension.duration, 8.6);
    // This is an assertion and not an expectation because the lines below index the events, which
    // needs four of them in this order.
    ASSERT_THAT(ascension.events,
                ElementsAre(labelled("koiHide"), labelled("koiFadeIn"), labelled("koiFadeOut"), labelled("koiDragon")));
    // The koi jumps to its place 8 s in, which must not be seen; and its fade-in takes a second.
    EXPECT_GE(ascension.events[1].time, 8);
    EXPECT_GE(ascension.events[2].time, ascension.events[1].time + 1);
}

} // namespace
} // namespace armature
