/*
 * Works out where an armature's bones stand, in two stages. sample and blendTowards change the
 * stances, which are relative to the parent, and place then turns them into placements in the
 * armature's space. Whatever changes a stance must end with place, or placement returns old
 * values.
 */
#include "platform/skeleton/Pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace armature {
namespace {

core::Matrix transformOf(const Stance& stance)
{
    const double cos = std::cos(stance.rotation);
    const double sin = std::sin(stance.rotation);
    return {cos * stance.scaleX, sin * stance.scaleX, -sin * stance.scaleY, cos * stance.scaleY, stance.x, stance.y};
}

} // namespace

Pose::Pose(const ArmatureData& armature)
    : _armature(&armature), _stances(armature.bones.size()), _placements(armature.bones.size())
{
    rest();
    place();
}

void Pose::sample(const AnimationData& animation, double time)
{
    rest();
    // A time past the end holds the last phase; looping is left to the caller.
    const double phase = std::clamp(time / animation.duration, 0.0, 1.0);
    for (const auto& track : animation.tracks)
        _stances.at(track.bone).*track.property = track.sample(phase);
    place();
}

void Pose::blendTowards(const Pose& other, double share)
{
    for (std::size_t bone = 0; bone < _stances.size(); ++bone) {
        Stance& own = _stances[bone];
        const Stance& target = other._stances.at(bone);
        for (const auto property : {&Stance::x, &Stance::y, &Stance::scaleX, &Stance::scaleY, &Stance::alpha})
            own.*property = std::lerp(own.*property, target.*property, share);
        // The short way round, so that a bone that has spun does not unwind.
        own.rotation += std::remainder(target.rotation - own.rotation, 2 * std::numbers::pi) * share;
    }
    place();
}

void Pose::rest()
{
    std::ranges::transform(_armature->bones, _stances.begin(), &BoneData::rest);
}

void Pose::place()
{
    for (std::size_t bone = 0; bone < _stances.size(); ++bone) {
        const BoneData& data = _armature->bones[bone];
        // Parents come before their children in the list, so this placement is already up to date.
        const Placement parent = data.parent ? _placements[*data.parent] : Placement{};
        _placements[bone] = {transformOf(_stances[bone]).then(data.spread).then(parent.transform),
                             std::clamp(_stances[bone].alpha, 0.0, 1.0) * parent.alpha};
    }
}

} // namespace armature
