/*
 * Poses a koi's skinned mesh through the animation controller and measures the result as joint
 * offsets, bends, part transforms and, in the last test, drawn pixels. A test adds animations for
 * the mesh's skeleton, changes the koi's transform or the shared speed, then calls
 * updateAnimation; joints are read only after that call. The tail and fins take their place from
 * the same mesh, so they are updated after it has been posed.
 */
#include "lib/scene/SkeletalAnimationController.h"
#include "platform/allocations/AllocationCounter.h"
#include "support/OffscreenStage.h"
#include "tovan/koi/FinClass.h"
#include "tovan/koi/FishEyesClass.h"
#include "tovan/koi/FishSkeletalMeshDataClass.h"
#include "tovan/koi/SkeletalAnimationFishCurlClass.h"
#include "tovan/koi/SkeletalAnimationFishSwimmingClass.h"
#include "tovan/koi/SkeletalAnimationFishTurningClass.h"
#include "tovan/koi/TailClass.h"

namespace tovan {
namespace {

using lib::Common::PI;
using support::plainTexture;
using Swim = SkeletalAnimationFishSwimmingClass;
using Turn = SkeletalAnimationFishTurningClass;

constexpr double DEGREE = PI / 180;
constexpr double SCALE = 1.2;
constexpr double SPACING = 10;
constexpr double TOP_SPEED = 80;

struct KoiBodyTest : testing::Test, support::OffscreenStage {
    template <class Animation, class... Args>
    std::shared_ptr<Animation> Add(Args... args)
    {
        auto animation = std::make_shared<Animation>(mesh->skeleton(), args...);
        controller.addAnimation(animation);
        return animation;
    }
    // The animation gets a function rather than a number, so a test can assign speed between
    // updates and have the running wave follow it.
    std::shared_ptr<Swim> AddSwim()
    {
        return Add<Swim>([this] { return speed; }, SPACING, SCALE, TOP_SPEED);
    }
    // Joint positions carry the koi's rotation but not its place on the stage: with the koi at
    // (300, 300), a straight spine still ends 110 from the origin.
    lib::Vector2 Offset(int joint)
    {
        const lib::Vector3D position = mesh->skeleton().boneWorldPositions()[joint];
        return {position.x, position.y};
    }
    // The angle is taken from the transform relative to the parent bone, so it is the bend at this
    // one joint and not the sum along the spine.
    double Bend(int joint)
    {
        return lib::MatrixHelper::BoneRotationZ(mesh->skeleton().getBoneAt(joint)->relativeTransform);
    }

    std::shared_ptr<scene::Sprite> koi = show<scene::Sprite>();
    // Declaration order matters here: the mesh is made as a child of koi, and the controller below
    // is built on the mesh's skeleton.
    std::shared_ptr<lib::SkeletalMesh2D> mesh =
        koi->addChild(FishSkeletalMeshDataClass::createFishMesh(plainTexture(8, 8), SCALE));
    lib::SkeletalAnimationController controller{mesh->skeleton()};
    BoneRider::Textures textures{plainTexture(100, 100), plainTexture(160, 160)};
    double speed = 0;
};

TEST_F(KoiBodyTest, TheSkinIsLaidOverTheBody)
{
    const lib::SkeletalMesh2DVertexData& data = mesh->VertexData();
    ASSERT_EQ(data.numVertices(), 43);
    // Across the texture, u is 0.005 + (21.5 + x) / 144.33. At x = 110 that gives 0.005 + 131.5 /
    // 144.33 = 0.91611, as for vertex 42. The centre vertex 0 is the exception, lying 0.005
    // further along.
    const double jointU = 0.005 + 2.15 / (1.02 * 14.15);
    const struct {
        int vertex;
        core::Point position;
        core::Point uv;
        int bone;
    } cases[]{{0, {0, 0}, {jointU + 0.005, 0.5}, 0},
              {1, {0, 21.5}, {jointU, 0.97886}, 0},
              {5, {-21.5, 0}, {0.005, 0.5}, 0},
              {10, {10, -22}, {0.22325, 0.01}, 1},
              {42, {110, 3}, {0.91611, 0.56682}, 11}};
    for (const auto& [vertex, position, uv, bone] : cases) {
        EXPECT_LT((data.getPosition(vertex) - position).length(), 1e-9) << vertex;
        EXPECT_LT((data.getTexCoords(vertex) - uv).length(), 1e-4) << vertex;
        // Bones lie four registers apart, starting at 5, so bone 11 is found at 49.
        EXPECT_EQ(data.getBone1(vertex).boneRegister, 4 * bone + 5) << vertex;
    }
}

TEST_F(KoiBodyTest, TheWaveKeepsTheSpinesLengthAndQuickensWithSpeed)
{
    AddSwim();
    controller.updateAnimation(0);
    const lib::Vector2 tip = Offset(11);
    // The wave must already be well off the axis at time 0, or the comparison of signs below would
    // prove little.
    EXPECT_GT(std::abs(tip.y), 5);
    for (int joint = 1; joint < 12; ++joint)
        EXPECT_NEAR(lib::Vector2::Distance(Offset(joint), Offset(joint - 1)), SPACING - 0.15, 0.15);

    controller.updateAnimation(4.5 / 2);
    EXPECT_NEAR(Offset(11).y, -tip.y, 1e-6) << "half a cycle at rest";
    speed = TOP_SPEED;
    koi->setRotation(PI / 2);
    // A cycle lasts 4.5 seconds at rest and 0.75 at top speed. The second half cycle brings the
    // tip back to its first offset, which the quarter turn of the koi carries from (x, y) to (-y,
    // x).
    controller.updateAnimation(0.75 / 2);
    EXPECT_LT(lib::Vector2::Distance(Offset(11), {-tip.y, tip.x}), 1e-6) << "half a cycle at top speed, turned";
}

TEST_F(KoiBodyTest, TheSpineTrailsTheHeadAndBendsOnlySoFar)
{
    const auto turn = Add<Turn>(SPACING);
    koi->setPosition(300, 300);
    koi->setRotation(PI - DEGREE);
    // The first update takes the heading it finds as its start, so a koi placed at 179 degrees has
    // not turned yet.
    controller.updateAnimation(0);
    EXPECT_NEAR(turn->CumulativeAngleBetweenHeadings(), 0, 1e-9);
    koi->setRotation(PI + 2 * DEGREE);
    controller.updateAnimation(0);
    EXPECT_NEAR(turn->CumulativeAngleBetweenHeadings(), 3 * DEGREE, 1e-9) << "across the wrap of the angle";

    koi->setRotation(-PI / 2);
    controller.updateAnimation(0);
    // The heading jumps by 88 degrees in one update, yet the first joint takes no more than 18 of
    // them.
    EXPECT_NEAR(Bend(1), -18 * DEGREE, 1e-9);
    for (int joint = 2; joint < 12; ++joint)
        EXPECT_LE(std::abs(Bend(joint)), 18 * DEGREE + 1e-9);

    for (int frame = 0; frame < 200; ++frame) {
        // With a rotation of -90 degrees the head points along +y, so this swims forward. No time
        // passes in these updates: the 400 units of travel are what straighten the spine.
        koi->setY(koi->y() + 2);
        controller.updateAnimation(0);
    }
    EXPECT_LT(lib::Vector2::Distance(Offset(11), {0, -11 * SPACING}), 0.5) << "drawn straight by swimming on";
}

TEST_F(KoiBodyTest, TheTailWidensWithTheBendAndKeepsItsWidthWhenStraight)
{
    const auto tail = koi->addChild(scene::make<TailClass>(*mesh, 11, 10, 0.1, 0.3, textures));
    tail->Update(scene::WHITE, SCALE);
    EXPECT_EQ(tail->position(), (core::Point{110, 0}));
    EXPECT_EQ(tail->scaleX(), 0.1);

    Add<SkeletalAnimationFishCurlClass>(SPACING);
    controller.updateAnimation(0);
    tail->Update(scene::WHITE, SCALE);
    // The curled body brings the width halfway from the 0.1 of a straight tail to its limit of
    // 0.3.
    EXPECT_NEAR(tail->scaleX(), 0.2, 1e-9);
    // The 198 degrees equal eleven bends of 18. Together with the quarter turn they make -288,
    // which is read back as 72.
    EXPECT_NEAR(tail->rotation(), (360 - 198 - 90) * DEGREE, 1e-9);

    tail->SetGlowing(true);
    // Asking for the glow twice must add one child only, since a single call has to take it away
    // again.
    tail->SetGlowing(true);
    EXPECT_EQ(tail->childCount(), 2);
    tail->SetGlowing(false);
    EXPECT_EQ(tail->childCount(), 1);
}

TEST_F(KoiBodyTest, FinsMirrorEachOtherAndDarkenAsTheyShrink)
{
    for (const double mirror : {1, -1}) {
        const auto fin = scene::make<FinClass>(*mesh, 1, 20, mirror < 0, textures);
        const auto& picture = static_cast<scene::Image&>(*fin->childAt(0));
        fin->Update(0, 0, 0xC86400, 1);
        EXPECT_EQ(fin->position(), (core::Point{10, -20 * mirror}));
        EXPECT_NEAR(fin->rotation(), (-90 + 10 * mirror) * DEGREE, 1e-9);
        // The other side's fin is the same picture flipped by a negative scaleX, with its rotation
        // at -100 instead of -80 degrees.
        EXPECT_EQ(fin->scaleX(), 0.3 * mirror);
        EXPECT_EQ(picture.colour(), 0xC86400);

        // A koi ten times the size finds the fin at its smallest, 0.66 as bright.
        fin->Update(0, 0, 0xC86400, 10);
        // Red falls from 200 to 131 and green from 100 to 65, so the fin darkens without changing
        // its hue much.
        EXPECT_EQ(picture.colour(), 0x834100);
    }
}

TEST_F(KoiBodyTest, FinsBreatheAtEverySizeOfKoi)
{
    for (const double scale : {0.81, 1.065, 1.575}) {
        const auto fin = scene::make<FinClass>(*mesh, 1, 20, false, textures);
        std::vector<core::Point> sizes;
        for (int frame = 0; frame < 1200; ++frame) {
            fin->Update(1.0 / 60, 0, scene::WHITE, scale);
            sizes.push_back({fin->scaleX() / scale, fin->scaleY() / scale});
        }
        // The pairs of scales are treated as points, so the width and height of their bounds are
        // how far each scale swung in 20 seconds. Dividing by the koi's scale first lets one set
        // of limits serve all three sizes.
        const core::Rect range = core::Matrix().boundsOfPoints(sizes);
        EXPECT_GT(range.width, 0.075) << scale;
        EXPECT_GT(range.height, 0.025) << scale;
        EXPECT_LE(range.right(), 0.3 + 1e-9) << scale;
    }
}

TEST_F(KoiBodyTest, EyesBlinkAndStayShutInPain)
{
    const std::vector frames{plainTexture(4, 4), plainTexture(4, 4), plainTexture(4, 4)};
    const auto eyes = scene::make<FishEyesClass>(1, frames);
    eyes->Tick(5000);
    EXPECT_EQ(eyes->texture(), frames[0]);
    // The first tick shows the shut eye, frames[0], and asks to be called again 200 ms later to
    // open it.
    EXPECT_EQ(eyes->NextTick(), 5200);
    eyes->Tick(5201);
    EXPECT_EQ(eyes->texture(), frames[2]);
    // The wait until the next blink varies, so a range is accepted: from 5401 to 12401.
    EXPECT_NEAR(eyes->NextTick(), 5401 + 3500, 3500);

    eyes->SetPained(true);
    // Pain cancels the pending wait. Without that, a tick at 5300 could come before the time
    // already set for the next blink.
    EXPECT_EQ(eyes->NextTick(), 0);
    eyes->Tick(5300);
    eyes->Tick(5400);
    EXPECT_EQ(eyes->texture(), frames[0]);
    eyes->Normal();
    eyes->Tick(5500);
    EXPECT_EQ(eyes->texture(), frames[2]);
}

TEST_F(KoiBodyTest, ATurningBodyHasNoHolesAndAllocatesNothing)
{
    AddSwim();
    Add<Turn>(SPACING);
    koi->setPosition(285, 380);
    const auto frame = [&] {
        koi->setRotation(koi->rotation() + 6 * DEGREE);
        controller.blendTo<Turn>(1, 0.05);
        controller.updateAnimation(1.0 / 60);
        device.drawFrame();
    };
    // A full circle first: a software GPU allocates as it compiles the variants of a shader.
    for (int i = 0; i < 60; ++i)
        frame();
    // Counting starts after the warm-up, and the 20 frames counted turn the koi by another 120
    // degrees.
    const allocations::AllocationCounter counter;
    for (int i = 0; i < 20; ++i)
        frame();
    EXPECT_EQ(counter.count(), 0);

    const host::Bitmap picture = stage->takePicture();
    const auto bones = mesh->skeleton().bones();
    for (int joint = 0; joint < 10; ++joint)
        for (double along = 0; along < 1; along += 0.05) {
            // Twenty points are sampled between each pair of neighbouring joints up to joint 10. A
            // gap torn in the skin on a bend would show as a pixel that is not white.
            const core::Point at =
                mesh->localToGlobal(bones[joint].Joint() * (1 - along) + bones[joint + 1].Joint() * along);
            ASSERT_TRUE(support::hasColour(picture, static_cast<int>(at.x), static_cast<int>(at.y), scene::WHITE));
        }
}

} // namespace
} // namespace tovan
