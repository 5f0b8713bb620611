#include "tovan/koi/FinClass.h"

#include "lib/utils/Maths.h"
#include "lib/utils/RandomClass.h"
#include "platform/core/Numbers.h"

namespace tovan {

namespace {

constexpr core::Point ANCHOR{0.1, 0};
constexpr double ALPHA = 0.8;
/// Radians to either side of the middle of a flap.
constexpr double FLAP = 10 * lib::Common::CONST_PI_divide_180;
constexpr double FLAP_MS_PER_RADIAN = 1000;
/// From the smallest size to the largest.
constexpr double SWEEP_SECONDS = 2;
/// Of scale, in a frame that takes no time.
constexpr double MIN_STEP = 0.0001;

scene::Colour Shaded(scene::Colour colour, double light)
{
    scene::Colour shaded = 0;
    for (const int shift : {16, 8, 0})
        shaded |= core::toUint((colour >> shift & 0xFF) * std::max(light, 0.0)) << shift;
    return shaded;
}

} // namespace

FinClass::FinClass(lib::SkeletalMesh2D& mesh, int bone, double offset, bool flipped, Textures textures)
    : BoneRider(mesh, bone, std::move(textures), ANCHOR), _mirror(flipped ? -1 : 1), _offset(offset)
{
    Picture().setAlpha(ALPHA);
}

void FinClass::Update(double seconds, double tick, scene::Colour baseColour, double fishScale, bool forceToTarget)
{
    FollowBone(-_mirror * _offset, FLAP * (std::sin(tick / FLAP_MS_PER_RADIAN) + _mirror));

    const double maxX = MAX_FIN_SCALE_X * fishScale;
    const double maxY = MAX_FIN_SCALE_Y * fishScale;
    _x.Advance(seconds, MIN_FIN_SCALE_X * fishScale, maxX, forceToTarget);
    _y.Advance(seconds, MIN_FIN_SCALE_Y * fishScale, maxY, forceToTarget);
    setScale(_mirror * _x.current, _y.current);

    const double area = _x.current * _y.current / (maxX * maxY);
    Picture().setColour(Shaded(baseColour, 1 - lib::Common::pow2(1 - area)));
}

void FinClass::Breath::Advance(double seconds, double min, double max, bool forceToTarget)
{
    if (forceToTarget) {
        current = target = lib::RandomClass::Random(min, max);
        return;
    }
    const double sweep = (max - min) * seconds / SWEEP_SECONDS;
    const double step = sweep > 0 ? sweep : MIN_STEP;
    current = std::clamp(current, min, max);
    // The first target knows nothing of the koi's size, and one out of reach would stop the breathing for good.
    target = std::clamp(target, min, max);
    current = std::clamp(target, current - step, current + step);
    if (current == target)
        target = lib::RandomClass::Random(min, max);
}

} // namespace tovan
