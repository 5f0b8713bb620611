/*
 * Checks a skinned mesh from its bone transforms down to the drawn pixels, then the bones and
 * vertex records it is built from. The fixture shows a green bar bound to the third bone, and the
 * tests pose the skeleton directly or through a controller that blends animations by weight. A
 * pose starts as relative transforms, becomes absolute ones along the chain of parents and only
 * then moves the vertices. The last three tests need no stage.
 */
#include "lib/scene/SkeletalAnimationController.h"
#include "lib/scene/SkeletalMesh2D.h"
#include "lib/utils/Maths.h"
#include "support/OffscreenStage.h"

#include <gmock/gmock.h>

namespace lib {
namespace {

using support::hasColour;
using Data = SkeletalMesh2D::Data;

auto Near(const std::vector<double>& numbers)
{
    return testing::Pointwise(testing::DoubleNear(1e-9), numbers);
}

/// A bar from x 50 to 100, 20 high, on the last of three bones at x 0, 50 and 80. A fourth bone is not used.
Data Bar()
{
    // Each vertex names two bones and the weight of the first; the second gets the rest. Weights
    // are limited to 0 to 1, so 1.5 counts as 1 and -1 as 0, which puts all four vertices wholly
    // on bone 2.
    return {.vertices = {50, -10, 100, -10, 50, 10, 100, 10},
            .uvCoords = {0, 0, 1, 0, 0, 1, 1, 1},
            .indices = {0, 1, 2, 1, 3, 2},
            .boneAssignments = {2, 0, 2, 0, 0, 2, 0, 2},
            .boneInfluences = {1, 1.5, 0, -1},
            .boneParents = {-1, 0, 1, 2},
            .boneDefaultPoses = {{}, Matrix3D::Translation({50, 0, 0}), Matrix3D::Translation({80, 0, 0}), {}}};
}

// The controller looks animations up by class, so KIND only serves to make distinct types out of
// one body.
template <int KIND>
struct Bend final : SkeletalAnimation {
    Bend(Skeleton& skeleton, double angle) : SkeletalAnimation(skeleton)
    {
        SetBone(1, Matrix3D::RotationZ(angle), {angle, 0, 0});
    }
};

struct SkeletalMeshTest : testing::Test, support::OffscreenStage {
    SkeletalMeshTest() : OffscreenStage(300, 400)
    {
        // The left half is red and the right half green. Red in a picture would mean that the
        // texture coordinates ran over the whole sheet instead of the region.
        host::Bitmap sheet(16, 8, {0xFF0000});
        sheet.copyPixels(host::Bitmap(8, 8, {0x00FF00}), 8, 0);
        mesh = show<SkeletalMesh2D>(scene::Texture::fromBitmap(sheet)->region({8, 0, 8, 8}));
        mesh->loadSkeletalMeshData(Bar());
    }

    std::shared_ptr<SkeletalMesh2D> mesh;
};

TEST_F(SkeletalMeshTest, TheSkinFollowsItsBonesAlsoAfterALostContext)
{
    Skeleton& skeleton = mesh->skeleton();
    ASSERT_EQ(skeleton.numBones(), 3);
    skeleton.getBoneAt(1)->relativeTransform = Matrix3D::RotationZ(Common::HALF_PI);
    // Carries the turn of bone 1 on to its child, bone 2, which holds the bar.
    skeleton.updateBoneTransformations();
    mesh->setPosition(100, 100);
    mesh->setAlpha(0.5);

    const core::Rect bounds = mesh->bounds();
    // The bounds span the joints, not the skin: the turn moves bone 2 from (80, 0) to (50, 30), so
    // the joints cover 50 by 30 from the mesh's position.
    EXPECT_THAT((std::array{bounds.x, bounds.y, bounds.width, bounds.height}), Near({100, 100, 50, 30}));
    const host::Bitmap picture = stage->takePicture();
    // The bar now hangs from (150, 100), 20 wide and 50 high. This point and the next lie in
    // different triangles, and half of 0xFF over black gives 0x80.
    EXPECT_TRUE(hasColour(picture, 145, 112, 0x008000));
    EXPECT_TRUE(hasColour(picture, 155, 145, 0x008000));
    // Lies inside the bar as it was before the turn, so it must be empty now.
    EXPECT_TRUE(hasColour(picture, 180, 100, 0));
    device.loseContext();
    EXPECT_TRUE(stage->takePicture() == picture);
}

TEST_F(SkeletalMeshTest, ListsThatDoNotFitAreRefusedAndChangeNothing)
{
    const std::pair<void (*)(Data&), const char*> cases[]{
        {[](Data& data) { data.uvCoords.pop_back(); }, "same length.7/8"},
        {[](Data& data) { data.indices.pop_back(); }, "multiple of 3: length = 5"},
        {[](Data& data) { data.boneAssignments.pop_back(); }, "twice the number of vertices: 7/4"},
        {[](Data& data) { data.boneInfluences.pop_back(); }, "same length as vertices: 3/4"},
        {[](Data& data) { data.boneParents.pop_back(); }, "must have the same length: 3/4"},
        {[](Data& data) { data.vertexColours.emplace(); }, "match the number of vertices: 0/4"},
        {[](Data& data) { data.boneAssignments[0] = 4; }, "boneDefaultPoses length: 5/4"},
        {[](Data& data) { data.indices[0] = 4; }, "names no vertex"},
    };
    const host::Bitmap picture = stage->takePicture();
    for (const auto& [damage, message] : cases) {
        Data data = Bar();
        // Makes the refused data differ from the loaded data, so that a load which copies the
        // vertices before it has checked everything is noticed below.
        data.vertices[0] = 0;
        damage(data);
        EXPECT_THAT([&] { mesh->loadSkeletalMeshData(data); },
                    testing::ThrowsMessage<std::logic_error>(testing::HasSubstr(message)));
    }
    EXPECT_EQ(mesh->VertexData().getPosition(0).x, 50);
    EXPECT_TRUE(stage->takePicture() == picture);
}

TEST_F(SkeletalMeshTest, CrossFadesBlendTheBones)
{
    Skeleton& skeleton = mesh->skeleton();
    SkeletalAnimationController controller(skeleton);
    controller.addAnimation(std::make_shared<Bend<0>>(skeleton, 0.2));
    controller.addAnimation(std::make_shared<Bend<1>>(skeleton, -0.6));
    EXPECT_THAT(controller.blendWeights(), Near({1, 0}));

    for (int frame = 0; frame < 2; ++frame) {
        // Two steps of 0.025 are half of the 0.1 second fade. A fade begun anew in the second
        // round would not have reached 0.5 yet.
        controller.blendTo<Bend<1>>(1, 0.1);
        controller.updateAnimation(0.025);
    }
    EXPECT_THAT(controller.blendWeights(), Near({0.5, 0.5})) << "asking again does not restart the fade";
    // Bone 2 has no turn of its own in either animation and inherits that of bone 1: half of 0.2
    // and half of -0.6 make -0.2.
    EXPECT_NEAR(MatrixHelper::BoneRotationZ(skeleton.getBoneAt(2)->absoluteTransform), -0.2, 1e-9);
    EXPECT_NEAR(skeleton.boneWorldPositions()[1].x, -0.2, 1e-9);
    // Far more time than the fade has left; the weight has to stop at exactly 1.
    controller.updateAnimation(1);
    EXPECT_EQ(controller.getAnimation<Bend<1>>()->blendWeight(), 1);

    mesh->dispose();
    EXPECT_NO_THROW(controller.updateAnimation(1));
}

TEST_F(SkeletalMeshTest, TheOtherAnimationsShareWhatWeightIsLeft)
{
    Skeleton& skeleton = mesh->skeleton();
    Skeleton longer(*mesh, 5);
    SkeletalAnimationController controller(skeleton);
    controller.addAnimation(std::make_shared<Bend<0>>(skeleton, 0));
    controller.addAnimation(std::make_shared<Bend<1>>(skeleton, 0));
    controller.addAnimation(std::make_shared<Bend<2>>(skeleton, 0));
    controller.addAnimation(std::make_shared<Bend<3>>(longer, 0));
    // Bend<3> was built on a skeleton of 5 bones, not on the controller's own, so addAnimation
    // leaves it out without throwing.
    EXPECT_FALSE(controller.hasAnimation<Bend<3>>());

    controller.blendTo<Bend<1>>(0.375, 0);
    // The weights were 0.625, 0.375 and 0. The others shrink in proportion to share 0.8: 0.625 *
    // 0.8 = 0.5 and 0.375 * 0.8 = 0.3.
    controller.blendTo<Bend<2>>(0.2, 0);
    EXPECT_THAT(controller.blendWeights(), Near({0.5, 0.3, 0.2}));
    controller.blendTo<Bend<0>>(0.8, 0);
    controller.removeAnimationByClass<Bend<1>>();
    // Before the removal the weights were 0.8, 0.12 and 0.08. Removing an animation does not
    // spread its weight over the rest.
    EXPECT_THAT(controller.blendWeights(), Near({0.8, 0.08}));
    controller.updateAnimation(0);
    // Bone 0 is left alone by each Bend, so its blend is the identity times the sum of the
    // weights, 0.8 + 0.08.
    EXPECT_NEAR(skeleton.getBoneAt(0)->relativeTransform.rawData[0], 0.88, 1e-9);
}

TEST(BoneTest, InvertsAnyBindPose)
{
    // The scale of 2 matters: a transposed rotation would undo a rigid pose, but here it would
    // give back four times the point.
    const Matrix3D pose = MatrixHelper::RecomposeMatrix({{5, -6, 7}, {0.3, -0.4, 0.5}, {2, 2, 2}});
    const Vector3D angles = MatrixHelper::DecomposeMatrix(pose).eulerAngles;
    EXPECT_THAT((std::array{angles.x, angles.y, angles.z}), Near({0.3, -0.4, 0.5}));
    Bone bone;
    bone.setDefaultTransform(pose);
    const Vector3D back = bone.defaultTransformInverse().Apply(pose.Apply({1, 2, 3}));
    EXPECT_THAT((std::array{back.x, back.y, back.z}), Near({1, 2, 3}));
}

TEST(SkeletalMesh2DVertexDataTest, ColoursSurvivePremultiplication)
{
    SkeletalMesh2DVertexData data(1, true);
    for (scene::Colour level = 0; level < 256; ++level) {
        data.setColorAndAlpha(0, level * 0x010101, 0.3);
        // Premultiplied colour would be lost at alpha 0, so the alpha stops at 0.001 and the
        // colour can still be divided out.
        data.scaleAlpha(0, 0);
        ASSERT_EQ(data.getColor(0), level * 0x010101);
    }
    EXPECT_EQ(data.getAlpha(0), 0.001);

    data.setColorAndAlpha(0, 0xFF3300, 0.5);
    data.setBone(0, 9, 1.4, 13);
    // A record is 12 numbers, with red, green, blue and alpha from the third on and the two bones
    // with their weights at the end. Green is 0x33 / 255 * 0.5 = 0.1, and the weight 1.4 is cut to
    // 1, leaving 0 for bone 13.
    EXPECT_THAT(data.rawData(), Near({0, 0, 0.5, 0.1, 0, 0.5, 0, 0, 9, 1, 13, 0}));
    data.setPremultipliedAlpha(false);
    data.setNumVertices(2);
    // The stored colours are converted when the mode changes. A new record starts out black,
    // opaque and wholly on bone 0.
    EXPECT_THAT(data.rawData(), Near({0, 0, 1, 0.2, 0, 0.5, 0, 0, 9, 1, 13, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0}));
    EXPECT_TRUE(data.tinted());
    data.setUniformColor(scene::WHITE);
    data.setUniformAlpha(1);
    EXPECT_FALSE(data.tinted());
}

TEST(SkeletalMesh2DVertexDataTest, RunsAreCutAtTheLastRecord)
{
    SkeletalMesh2DVertexData data(10);
    for (int i = 0; i < 10; ++i)
        data.translateVertex(i, i, -i);

    SkeletalMesh2DVertexData part = data.clone(2, 3);
    EXPECT_EQ(part.getBounds(), (core::Rect{2, -4, 2, 2}));
    // Only vertices 8 and 9 are left of the five asked for, so 3 + 2 make 5.
    part.append(data.clone(8, 5));
    EXPECT_EQ(part.numVertices(), 5);
    data.copyTransformedTo(part, 0, core::Matrix::translation(100, 0), 9);
    EXPECT_EQ(part.getPosition(0), (core::Point{109, -9}));
    // A run is cut at the end of its source, but a target too short for it, here 5 records for 10,
    // is an error.
    EXPECT_THROW(data.copyTo(part), std::out_of_range);
}

} // namespace
} // namespace lib
