/*
 * Swims by two timers while calm, one for random turns and one for darts, and leaves all other
 * statuses to the base class.
 */
#include "tovan/prey/PreyMinnowClass.h"

#include "platform/core/Random.h"

namespace tovan {
namespace {

constexpr double DART_INTERVAL_SECONDS = 2;

} // namespace

void PreyMinnowClass::initialize()
{
    ShowBody("LongThin");
    InitialBehavior();
}

void PreyMinnowClass::UpdateVelocity(double seconds)
{
    if (_status != NORMAL)
        return SoftBodiedPrey::UpdateVelocity(seconds);

    _wanderTimer += seconds;
    _dartTimer += seconds;
    SetAcceleration(_attributes.acceleration());
    if (_wanderTimer > TurnCooldown()) {
        BeginTurn(core::random().between(-lib::Common::PI, lib::Common::PI), seconds);
        _wanderTimer = 0;
    }
    PerformTurn();

    if (_dartTimer > DART_INTERVAL_SECONDS) {
        _dartTimer = 0;
        _dartStart = _p;
    }
    Accelerate(seconds);
    LimitSpeed(_dartStart ? _attributes.speed_fast() : _attributes.speed_normal());
    // A dart ends by distance covered, not by time. Filling the wander timer then lets the next
    // calm frame turn at once.
    if (_dartStart && lib::Vector2::Distance(*_dartStart, _p) > _attributes.distance_detect()) {
        _dartStart.reset();
        _wanderTimer = TurnCooldown();
    }
}

} // namespace tovan
