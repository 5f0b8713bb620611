#include "tovan/koi/TailClass.h"

#include "lib/utils/Maths.h"

namespace tovan {

namespace {

constexpr core::Point TAIL_ANCHOR{0.5, 0.05};
/// For a koi of scale 1.
constexpr double LENGTH_SCALE = 0.3;
/// A straight tail keeps its last width, so that it never vanishes.
constexpr double MIN_WIDTH_SCALE = 0.03;

} // namespace

TailClass::TailClass(lib::SkeletalMesh2D& mesh, int tailBone, int secondLastBone, double scaleX, double scaleY,
                     Textures textures)
    : BoneRider(mesh, tailBone, std::move(textures), TAIL_ANCHOR), _secondLastBone(secondLastBone)
{
    setScale(scaleX, scaleY);
}

void TailClass::Update(scene::Colour baseColour, double fishScale)
{
    FollowBone();
    const double widthScale = std::abs(BendFrom(_secondLastBone)) / lib::Common::HALF_PI;
    setScale(widthScale > MIN_WIDTH_SCALE ? widthScale : scaleX(), LENGTH_SCALE * fishScale);
    Picture().setColour(baseColour);
}

} // namespace tovan
