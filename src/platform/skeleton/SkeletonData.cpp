#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>

namespace armature {

double Track::sample(double phase) const
{
    // The end of a cycle counts as 1 and not as the next cycle's 0, so a finished animation holds its last keys.
    const double run = phase * cycles - lag;
    const double at = run > 0 ? run - std::ceil(run) + 1 : run - std::floor(run);

    const auto next = std::ranges::upper_bound(keys, at, {}, &Key::phase);
    if (next == keys.begin())
        return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end())
        return last.value;
    return std::lerp(last.value, next->value, core::ease(last.easing, (at - last.phase) / (next->phase - last.phase)));
}

std::optional<std::size_t> ArmatureData::findBone(std::string_view boneName) const
{
    const auto found = std::ranges::find(bones, boneName, &BoneData::name);
    if (found == bones.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - bones.begin());
}

const AnimationData* ArmatureData::findAnimation(std::string_view animationName) const
{
    const auto found = std::ranges::find(animations, animationName, &AnimationData::name);
    return found == animations.end() ? nullptr : &*found;
}

} // namespace armature
