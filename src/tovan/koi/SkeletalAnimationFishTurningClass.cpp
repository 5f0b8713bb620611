/*
 * Drags the spine after the head. An update starts from the joint positions that the skeleton
 * holds, pulls the joints into line from the head backwards and writes them back, so a pose
 * depends on the one before and on how far the head has moved since.
 */
#include "tovan/koi/SkeletalAnimationFishTurningClass.h"

namespace tovan {

using lib::Vector2;

void SkeletalAnimationFishTurningClass::updateAnimation(double /*seconds*/)
{
    const Vector2 head = Vector2::MakeFromPoint(Koi().position());
    double direction = Koi().rotation();
    if (!_lastHead)
        LayOutBehind(direction);

    // Everything here is measured from where the head was, as the skeleton's positions are.
    const Vector2 moved = head - _lastHead.value_or(head);
    const auto before = AnimatedSkeleton().boneWorldPositions();
    Vector2 joint = moved;
    _summedBend = 0;
    for (int i = 1; i < numBones(); ++i) {
        const Vector2 pull = (Vector2{before[i].x, before[i].y} - joint).Normalized();
        const double wanted = lib::Common::NormaliseAngle(std::atan2(pull.y, pull.x) - direction);
        // The limit is 18 degrees: a joint that wants 30 bends by 18 and is placed along the
        // limited direction.
        const double bend = std::clamp(wanted, -ANGLE_LIMIT, ANGLE_LIMIT);
        direction += bend;
        // clamp returns a value within the limits unchanged, so the comparison is exact.
        joint += bend == wanted ? pull * Spacing() : Vector2::FromPolar(Spacing(), direction);
        // Offsets are stored from the head's new place, hence without its movement.
        SetJoint(i, bend, joint - moved);
        _summedBend += std::abs(bend);
    }
    _lastHead = head;
}

void SkeletalAnimationFishTurningClass::LayOutBehind(double towardsTail)
{
    const lib::Matrix3D turn = lib::Matrix3D::RotationZ(towardsTail);
    for (lib::Vector3D& position : AnimatedSkeleton().boneWorldPositions())
        position = turn.Apply(position);
}

} // namespace tovan
