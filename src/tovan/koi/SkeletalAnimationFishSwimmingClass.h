#pragma once

#include "tovan/koi/SpineAnimation.h"

namespace tovan {

/// Swimming: a wave that travels down the spine and grows towards the tail, at a pace that follows the koi's speed.
class SkeletalAnimationFishSwimmingClass final : public SpineAnimation {
public:
    /// `speed` reads the koi's present speed, in the units of `maxVelocity`.
    SkeletalAnimationFishSwimmingClass(lib::Skeleton& skeleton, std::function<double()> speed, double spacing,
                                       double scale, double maxVelocity);

    /// The wave's phase; it repeats every 9.
    void SetSwimSequenceIndex(double phase) { _phase = phase; }
    void updateAnimation(double seconds) override;

private:
    /// The point of the wave at that distance along the body's axis.
    lib::Vector2 WaveAt(double x) const;
    /// The point of the wave just under one spacing on from the given one.
    lib::Vector2 NextJoint(lib::Vector2 from) const;

    std::function<double()> _speed;
    double _scale;
    double _maxVelocity;
    double _phase = 0;
};

} // namespace tovan
