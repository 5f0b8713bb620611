/*
 * Poses the spine along a sine wave that runs from the head to the tail. An update advances the
 * phase by the koi's speed, then steps from joint to joint along the wave in the body's own axis,
 * turning an offset into the pond's directions only when the joint is stored.
 */
#include "tovan/koi/SkeletalAnimationFishSwimmingClass.h"

namespace tovan {

namespace {

using lib::Vector2;

constexpr double PHASE_PER_CYCLE = 9;
// Phase a second.
constexpr double PACE_AT_REST = 2;
constexpr double PACE_GAINED_AT_TOP_SPEED = 10;
// At q spacings from the head the wave swings by scale x (LINEAR q + SQUARE q^2) units.
constexpr double AMPLITUDE_LINEAR = 0.05;
constexpr double AMPLITUDE_SQUARE = 0.15;
/// In units: where the search for a joint stops.
constexpr double JOINT_PRECISION = 0.1;

} // namespace

SkeletalAnimationFishSwimmingClass::SkeletalAnimationFishSwimmingClass(lib::Skeleton& skeleton,
                                                                       std::function<double()> speed, double spacing,
                                                                       double scale, double maxVelocity)
    : SpineAnimation(skeleton, spacing), _speed(std::move(speed)), _scale(scale), _maxVelocity(maxVelocity)
{
}

void SkeletalAnimationFishSwimmingClass::updateAnimation(double seconds)
{
    // Without a top speed the wave keeps its pace at rest. At top speed the phase gains 12 a
    // second, so a cycle of 9 takes 0.75 seconds.
    const double effort = _maxVelocity > 0 ? _speed() / _maxVelocity : 0;
    _phase += seconds * (PACE_AT_REST + PACE_GAINED_AT_TOP_SPEED * effort);

    const double towardsTail = Koi().rotation();
    Vector2 previous;
    double previousDirection = 0;
    for (int i = 1; i < numBones(); ++i) {
        const Vector2 joint = NextJoint(previous);
        const double direction = std::atan2(joint.y - previous.y, joint.x - previous.x);
        // The bend needs no normalising: x does not decrease along the wave, so both directions
        // lie within a quarter turn of the axis.
        SetJoint(i, direction - previousDirection, Vector2(joint).rotate(towardsTail));
        previous = joint;
        previousDirection = direction;
    }
}

Vector2 SkeletalAnimationFishSwimmingClass::WaveAt(double x) const
{
    // One wavelength is the length of the body.
    const double q = x / Spacing();
    const double angle = lib::Common::TWO_PI * (q / numBones() - _phase / PHASE_PER_CYCLE);
    // The swing is 0 at the head, which keeps joint 0 still and on the wave. At q = 4 it is 2.6
    // times the scale.
    return {x, _scale * (AMPLITUDE_LINEAR * q + AMPLITUDE_SQUARE * q * q) * std::sin(angle)};
}

Vector2 SkeletalAnimationFishSwimmingClass::NextJoint(Vector2 from) const
{
    double x = from.x;
    // For a spacing of 10 on a flat stretch the steps 5, 2.5, 1.25 and so on end at x + 9.84. A
    // probe is taken only while it stays nearer than one spacing, so a segment is not stretched
    // beyond it.
    for (double step = Spacing() / 2; step > JOINT_PRECISION; step /= 2)
        while (Vector2::Distance(from, WaveAt(x + step)) < Spacing())
            x += step;
    return WaveAt(x);
}

} // namespace tovan
