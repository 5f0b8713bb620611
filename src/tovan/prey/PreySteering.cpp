/*
 * Turns everything a prey senses into vectors from its position, adds them up and takes the angle
 * of the sum as the heading. The kind's weights set the strength and, by their sign, the
 * direction: positive draws, negative repels. The rim is added last, with a weight that is the
 * same for every kind.
 */
#include "tovan/prey/PreySteering.h"

#include "platform/core/Random.h"
#include "tovan/model/tuning/PondTuning.h"
#include "tovan/pond/DecoratorManagerClass.h"
#include "tovan/pond/ScreenPondClass.h"

namespace tovan {
namespace {

using lib::Vector2;

/// How far inside the rim its pull begins, in pond units.
constexpr double RIM_MARGIN = 200;
constexpr double WEIGHT_AT_RIM = 10;

// Fades in a straight line: weight 4 and range 200 give a pull of 3 at distance 50. A range of 0
// yields nothing and never reaches the division.
Vector2 Pull(Vector2 towards, double weight, double range)
{
    const double distance = towards.length();
    return distance < range ? towards.Normalized() * weight * (1 - distance / range) : Vector2{};
}

ThreeLayerPlant* NearestWithin(double range, Vector2 position, const DecoratorManagerClass::Plants& plants)
{
    const auto squaredDistance = [position](const auto& plant) {
        const Vector2 towards = plant->Position() - position;
        return towards.Dot(towards);
    };
    const auto nearest = std::ranges::min_element(plants, {}, squaredDistance);
    // Without plants the search returns the end, which must be ruled out before it is
    // dereferenced.
    return nearest != plants.end() && squaredDistance(*nearest) <= range * range ? nearest->get() : nullptr;
}

} // namespace

PreySteering::PreySteering(const PreyKind& kind)
    : _fishWeight(kind.targetingFish),
      _hidingPlantWeight(kind.targetingHidingPlant),
      _stingingPlantWeight(kind.targetingStingingPlant)
{
}

PreySteering::Choice PreySteering::Choose(const ScreenPondClass& pond, Vector2 position, double range) const
{
    Vector2 sum;
    if (pond.Fish())
        sum += Pull(pond.GetFishPosition() - position, _fishWeight, range);

    ThreeLayerPlant* hidingPlace = nullptr;
    if (const DecoratorManagerClass* decorations = pond.DecorationManager()) {
        if (const ThreeLayerPlant* plant = NearestWithin(range, position, decorations->StingingPlants()))
            sum += Pull(plant->Position() - position, _stingingPlantWeight, range);
        // A kind with weight 0 gets no hiding place in its Choice, even with a plant beside it.
        if (_hidingPlantWeight != 0)
            hidingPlace = NearestWithin(range, position, decorations->HidingPlants());
        if (hidingPlace)
            sum += Pull(hidingPlace->Position() - position, _hidingPlantWeight, range);
    }

    // Positions count from the middle of the pond. At 50 units from the limit the push inwards is
    // 7.5, at the limit 10, and beyond it the margin is negative and the push grows further.
    const double margin = pond.WorldMoveLimit() - position.length();
    if (margin < RIM_MARGIN)
        sum -= position.Normalized() * (1 - margin / RIM_MARGIN) * WEIGHT_AT_RIM;

    // A zero sum has no direction. It comes up when nothing is in range, and also when the pulls
    // cancel out exactly.
    if (sum == Vector2{})
        return {core::random().between(-lib::Common::PI, lib::Common::PI), hidingPlace};
    return {sum.AngleInRadians(), hidingPlace};
}

} // namespace tovan
