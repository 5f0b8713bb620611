#pragma once

#include "tovan/koi/SpineAnimation.h"

namespace tovan {

/// Holds the spine in a fixed curl, every joint bent as far as it goes.
class SkeletalAnimationFishCurlClass final : public SpineAnimation {
public:
    SkeletalAnimationFishCurlClass(lib::Skeleton& skeleton, double spacing) : SpineAnimation(skeleton, spacing) {}

    void updateAnimation(double /*seconds*/) override
    {
        lib::Vector2 joint;
        for (int i = 1; i < numBones(); ++i) {
            joint += lib::Vector2::FromPolar(Spacing(), Mesh().rotation() - ANGLE_LIMIT * i);
            SetJoint(i, -ANGLE_LIMIT, joint);
        }
    }
};

} // namespace tovan
