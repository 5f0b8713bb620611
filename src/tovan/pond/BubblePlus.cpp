/*
 * Moves a speck of dust against the koi's steps to give the pond depth. `start` draws a new place,
 * drift and depth, and `FrameUpdateInPond` calls it again once the speck has strayed too far from
 * the koi.
 */
#include "tovan/pond/BubblePlus.h"

#include "platform/core/Random.h"
#include "tovan/pond/PondViewportClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/shell/AssetManagerClass.h"

namespace tovan {

namespace {

constexpr double MIN_SCALE = 0.1, MAX_SCALE = 0.9;
constexpr double MAX_DRIFT = 0.1;
constexpr double MAX_PARALLAX = 0.5;
// In screen sizes from the centre.
constexpr double NEIGHBOURHOOD = 0.6;
constexpr double RESPAWN_RANGE = 1.5;

lib::Vector2 RandomWithin(double reach)
{
    return {core::random().between(-reach, reach), core::random().between(-reach, reach)};
}

} // namespace

BubblePlus::BubblePlus(const ScreenPondClass& pond, int number)
    : Image(AssetManagerClass::Obj->getTexture("Dust")), _pond(pond)
{
    setName("BubblePlus_" + std::to_string(number));
    alignPivot();
    start(true);
}

void BubblePlus::start(bool firstTime)
{
    _drift = RandomWithin(MAX_DRIFT);

    const lib::Vector2 screens = RandomWithin(firstTime ? NEIGHBOURHOOD : RESPAWN_RANGE);
    const lib::Vector2 offset{screens.x * _pond.Width(), screens.y * _pond.Height()};
    const bool wouldPopIntoView = !firstTime && screens.IsWithinSquare(NEIGHBOURHOOD);
    const auto [x, y] = wouldPopIntoView ? _pond.GetFishPosition() : _pond.Camera().Center() + offset;
    setPosition(x, y);

    const double depth = core::random().fraction();
    // Nearer specks are larger and shift more: depth 0.5 gives scale 0.45 and parallax 0.25. At
    // depth 0.05 the scale is held at 0.1.
    setScale(std::max(MAX_SCALE * depth, MIN_SCALE));
    _parallax = MAX_PARALLAX * depth;
}

void BubblePlus::FrameUpdateInPond(lib::Vector2 koiStep)
{
    const lib::Vector2 place = lib::Vector2{x(), y()} - koiStep * _parallax - _drift;
    setPosition(place.x, place.y);
    // The longer side sets the limit for both axes: in a pond view of 1000 by 500 it is 600 either
    // way.
    if (!(place - _pond.GetFishPosition()).IsWithinSquare(NEIGHBOURHOOD * std::max(_pond.Width(), _pond.Height())))
        start(false);
}

} // namespace tovan
