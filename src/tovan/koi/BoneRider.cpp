/*
 * Keeps a picture fixed to one bone of a skeletal mesh and lays a glow over it on demand.
 * Subclasses call FollowBone to take over the joint's place and turn, and BendFrom to compare two
 * bones.
 */
#include "tovan/koi/BoneRider.h"

#include "lib/utils/Maths.h"

#include <stdexcept>

namespace tovan {

namespace {

/// How far a glow reaches beyond the picture, as a fraction of the picture's size.
constexpr double GLOW_MARGIN = 0.3;

double TurnOf(const lib::Bone& bone)
{
    return lib::MatrixHelper::BoneRotationZ(bone.absoluteTransform);
}

} // namespace

BoneRider::BoneRider(lib::SkeletalMesh2D& mesh, int bone, Textures textures, core::Point anchor)
    : _mesh(mesh),
      _bone(bone),
      _glowTexture(std::move(textures.glow)),
      _picture(addChild(scene::make<scene::Image>(std::move(textures.plain))))
{
    alignPivot(anchor.x, anchor.y);
}

void BoneRider::SetGlowing(bool glowing)
{
    if (glowing && !_glow) {
        _glow = addChild(scene::make<scene::Image>(_glowTexture));
        // The pivot moves the larger glow up and left by its margin: for a picture 100 wide it
        // starts 30 to the left.
        _glow->setPivot(GLOW_MARGIN * _picture->width(), GLOW_MARGIN * _picture->height());
    } else if (!glowing && _glow) {
        std::exchange(_glow, nullptr)->dispose();
    }
}

void BoneRider::FollowBone(double sideways, double extraTurn)
{
    const lib::Bone& bone = BoneAt(_bone);
    // The offset is added before the mesh's transform, so it turns and scales with the mesh.
    setPosition(_mesh->transform().apply(bone.Joint() + core::Point{0, sideways}));
    setRotation(_mesh->rotation() + TurnOf(bone) - lib::Common::HALF_PI + extraTurn);
}

double BoneRider::BendFrom(int otherBone) const
{
    // Turns of 3 and -3 differ by 6, which normalises to about -0.28, the short way round.
    return lib::Common::NormaliseAngle(TurnOf(BoneAt(_bone)) - TurnOf(BoneAt(otherBone)));
}

const lib::Bone& BoneRider::BoneAt(int index) const
{
    const lib::Bone* const bone = _mesh->skeleton().getBoneAt(index);
    return bone ? *bone : throw std::out_of_range("The koi has no bone " + std::to_string(index));
}

} // namespace tovan
