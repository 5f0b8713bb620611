/*
 * Parses small skeletons written inline and checks the poses computed from them against numbers
 * worked out by hand. `parse` wraps bone and animation fragments into a whole document, `moving`
 * supplies an animation for a bone "b", and `expectAt` compares where a bone's transform sends a
 * point. A `Pose` made from an armature shows it at rest; `sample` then sets it to a time of an
 * animation, and `blendTowards` mixes in another pose. Errors must name both the source and the
 * damage.
 */
#include "platform/core/Json.h"
#include "platform/skeleton/Pose.h"
#include "platform/skeleton/SkeletonParser.h"

#include <gmock/gmock.h>

namespace armature {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The name "EelSkeleton" is handed to the parser as the source, and `DamageIsNamed` looks for it
// in the error messages.
ArmatureData parse(const std::string& bones, const std::string& animations = "")
{
    const auto text =
        R"({"armatures": [{"name": "A", "bones": [)" + bones + R"(], "animations": [)" + animations + "]}]}";
    return parseSkeleton(core::parseJson(text), "EelSkeleton").armatures.at(0);
}

/// A two-second animation of the bone "b".
std::string moving(const std::string& tracks)
{
    return R"({"name": "go", "duration": 2, "bones": {"b": {)" + tracks + "}}}";
}

void expectAt(const Pose& pose, std::size_t bone, core::Point local, core::Point expected)
{
    const auto point = pose.placement(bone).transform.apply(local);
    EXPECT_NEAR(point.x, expected.x, 1e-9);
    EXPECT_NEAR(point.y, expected.y, 1e-9);
}

TEST(Skeleton, BonesInheritFromTheirParentsAndDrawByLayer)
{
    const auto armature = parse(R"({"name": "a", "x": 10, "rotation": 90, "scaleX": 2, "alpha": 0.5, "image": "body"},
                                   {"name": "joint", "parent": "a", "x": 3},
                                   {"name": "c", "parent": "joint", "alpha": 0.5, "image": "tail", "layer": -1})");
    const Pose pose(armature);
    // The point (1, 1) of "c" is (4, 1) in "a" once the joint's 3 is added; scaling makes it (8,
    // 1), the quarter turn (-1, 8), and the offset of 10 gives (9, 8).
    expectAt(pose, 2, {1, 1}, {9, 8});
    EXPECT_EQ(pose.placement(2).alpha, 0.25);
    // The joint has no image and so is not drawn, but it still passes on its place and alpha.
    // Layer -1 puts the tail before the body.
    EXPECT_THAT(armature.drawOrder, ElementsAre(2, 0));
}

TEST(Skeleton, KeysGiveTheValueAtATime)
{
    // Bare values are spread evenly over the duration and pairs give their time as a fraction of
    // it, so in two seconds [0, 8, 0] peaks at 1 and is back down to 6 at 1.25. Without an easing
    // named, a third of the way gives a quarter of the change, 2 of 8. Outside the keys the
    // nearest value holds, and of two keys at one time the later wins. Cycles end on the last
    // value, not back at the first; a lag of 0.25 at time 0 reads the cycle at 0.75, hence 6.
    const struct {
        const char* tracks;
        double time;
        double x;
    } cases[] = {
        {R"("y": [1])", 1, 7},
        {R"("x": [4])", 1, 4},
        {R"("x": [0, 8, 0], "easing": "linear")", 1.25, 6},
        {R"("x": [0, 8])", 2.0 / 3, 2},
        {R"("x": [[0, 0, "easeIn"], [1, 8]])", 1, 1},
        {R"("x": [[0.25, 3], [0.5, 5]])", 0, 3},
        {R"("x": [[0.25, 3], [0.5, 5]])", 1.5, 5},
        {R"("x": [[0, 1], [0.5, 1], [0.5, 9]])", 1, 9},
        {R"("x": [0, 8], "cycles": 2, "easing": "linear")", 1.25, 2},
        {R"("x": [0, 8], "cycles": 2)", 2, 8},
        {R"("x": [0, 8], "lag": 0.25, "easing": "linear")", 0, 6},
    };
    for (const auto& [tracks, time, x] : cases) {
        SCOPED_TRACE(tracks);
        const auto armature = parse(R"({"name": "b", "x": 7})", moving(tracks));
        Pose pose(armature);
        pose.sample(armature.animations[0], time);
        EXPECT_NEAR(pose.placement(0).transform.tx, x, 1e-9);
    }
}

TEST(Skeleton, CopiesAreTurnedSizedAndLagged)
{
    const auto armature = parse(R"({"name": "b", "copies": {"count": 4, "lag": 0.1, "sizes": [1, 2]}})",
                                moving(R"("x": [0, 10], "easing": "linear")"));
    Pose pose(armature);
    pose.sample(armature.animations[0], 1);
    // Halfway through, x is 5 for the first copy. The second lags to 0.4, where x is 4, doubled by
    // its size and turned 90 degrees to (0, 8). The third, at 0.3, is back at size 1 and turned
    // 180 degrees, giving (-3, 0).
    expectAt(pose, 0, {}, {5, 0});
    expectAt(pose, 1, {}, {0, 8});
    expectAt(pose, 2, {}, {-3, 0});
}

TEST(Skeleton, BlendingTurnsTheShortWay)
{
    const auto armature = parse(R"({"name": "b"})", moving(R"("rotation": [540], "x": [4])"));
    const auto other = parse(R"({"name": "b", "rotation": 90})");
    Pose pose(armature);
    pose.sample(armature.animations[0], 0);
    pose.blendTowards(Pose(other), 0.5);
    // 540 degrees faces the same way as 180, so halfway to 90 is 135, while x goes from 4 to 2.
    // The point is turned to (-1, 1) and moved to (1, 1); a plain average of the angles, 315,
    // would give (3, -1).
    expectAt(pose, 0, {std::sqrt(2), 0}, {1, 1});
}

TEST(Skeleton, DamageIsNamed)
{
    const std::string bone = R"({"name": "b"})";
    const struct {
        std::string bones;
        std::string animations;
        const char* complaint;
    } cases[] = {
        {"7", "", "expected an object"},
        {bone + "," + bone, "", R"(bone "b": the name is taken)"},
        {R"({"name": "b", "parent": "b"})", "", "parent must come before"},
        {R"({"name": "b", "x": "far"})", "", "expected a number, found far"},
        {R"({"name": "b", "pivot": [1]})", "", "expected a number"},
        {R"({"name": "b", "copies": {"count": 1e9}})", "", "count of copies"},
        {bone, R"({"name": "go", "duration": 0})", R"(animation "go": its duration)"},
        {bone, R"({"name": "go", "duration": 1, "events": [{"time": 2, "label": "late"}]})", "an event needs"},
        {"", moving(R"("x": [1])"), "no such bone"},
        {bone, moving(R"("rotate": [1])"), R"(animation "go": bone "b": unknown key "rotate")"},
        {bone, moving(R"("x": [])"), "empty"},
        {bone, moving(R"("x": [[0.6, 1], [0.4, 2]])"), "must rise"},
        {bone, moving(R"("x": [[0, 1, "wobbly"]])"), "unknown easing"},
    };
    // Each message must contain the source's name besides the complaint, so that a damaged file
    // can be found from the error alone.
    for (const auto& test : cases)
        EXPECT_THAT([&] { parse(test.bones, test.animations); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("EelSkeleton"), HasSubstr(test.complaint))));
    EXPECT_THROW(parseSkeleton({}, "EelSkeleton"), std::runtime_error);
}

} // namespace
} // namespace armature
