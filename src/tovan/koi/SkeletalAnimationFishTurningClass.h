#pragma once

#include "tovan/koi/SpineAnimation.h"

namespace tovan {

/// Turning: the spine trails the moving head like a rope that bends only so far at each joint. Its first update must
/// come before the skeleton's first blend.
class SkeletalAnimationFishTurningClass final : public SpineAnimation {
public:
    SkeletalAnimationFishTurningClass(lib::Skeleton& skeleton, double spacing) : SpineAnimation(skeleton, spacing) {}

    /// How bent the last update left the spine: the sum of its joints' bends to either side, in radians.
    double CumulativeAngleBetweenHeadings() const { return _summedBend; }
    void updateAnimation(double seconds) override;

private:
    /// Turns the joints, which are still at their bind positions, to lie behind the koi.
    void LayOutBehind(double towardsTail);

    double _summedBend = 0;
    /// None before the first update.
    std::optional<lib::Vector2> _lastHead;
};

} // namespace tovan
