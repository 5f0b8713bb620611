#pragma once

#include "lib/scene/SkeletalAnimation.h"
#include "lib/scene/SkeletalMesh2D.h"
#include "lib/utils/Vector2.h"
#include "platform/scene/Sprite.h"

namespace tovan {

/// The base of the animations that bend a koi's spine. The mesh's parent is the koi: it stands at the head's joint and
/// is turned to point from the head towards the tail. Joint 0, the head's, never moves within it.
class SpineAnimation : public lib::SkeletalAnimation {
public:
    /// The most that a joint bends in a turn or a curl, in radians.
    static constexpr double ANGLE_LIMIT = lib::Common::PI / 10;

protected:
    SpineAnimation(lib::Skeleton& skeleton, double spacing) : SkeletalAnimation(skeleton), _spacing(spacing) {}

    /// From one joint to the next.
    double Spacing() const { return _spacing; }
    const lib::SkeletalMesh2D& Mesh() const { return AnimatedSkeleton().skeletalMesh2D(); }
    /// The mesh stands for itself until it has a parent.
    const scene::DisplayObject& Koi() const
    {
        const scene::DisplayObject* const parent = Mesh().parent();
        return parent ? *parent : Mesh();
    }

    /// The bend is between the segment that ends at this joint and the one before. The offset is from the head's joint,
    /// in the pond's directions.
    void SetJoint(int joint, double bend, lib::Vector2 offset)
    {
        SetBone(joint, lib::Matrix3D::RotationZ(bend), {offset.x, offset.y, 0});
    }

private:
    double _spacing;
};

} // namespace tovan
