#include "lib/animation/AcceleratorClass.h"

#include "platform/core/Scheduler.h"

#include <cmath>

namespace lib {

void AcceleratorClass::Setup(double destination, double startValue, double startVelocity, double acceleration,
                             double delayMs)
{
    _value = startValue;
    _velocity = startVelocity;
    _destination = destination;
    _startTimeMs = core::Scheduler::current().elapsedMs() + delayMs;
    _phases.reset();
    if (!(acceleration > 0))
        return;

    // From a value, since clang does not take a nested class with member initialisers for default-constructible here.
    auto& [first, second] = _phases.emplace(std::array<Phase, 2>{});
    const double distance = destination - startValue;
    if (distance == 0)
        return;

    // Braking at once would stop short of the destination or beyond it, and the first phase pushes the way that is
    // left. With that signed acceleration a, the peak velocity v follows from distance = (2 v^2 - u^2) / (2 a).
    const double brakingDistance = startVelocity * std::abs(startVelocity) / (2 * acceleration);
    const double push = std::copysign(acceleration, distance - brakingDistance);
    const double peak = std::copysign(std::sqrt(std::abs(push * distance + startVelocity * startVelocity / 2)), push);
    first = {startValue, startVelocity, push, std::abs(peak - startVelocity) / acceleration};
    second = {destination - peak * peak / (2 * push), peak, -push, std::abs(peak) / acceleration};
}

double AcceleratorClass::Update()
{
    if (_value == _destination && _velocity == 0) {
        const double value = _value;
        if (!std::exchange(_arrived, true))
            _onArrive();
        return value;
    }

    _arrived = false;
    double time = (core::Scheduler::current().elapsedMs() - _startTimeMs) / 1000;
    if (time < 0 || !_phases)
        return _value;

    for (const Phase& phase : *_phases) {
        if (time < phase.seconds) {
            _velocity = phase.startVelocity + phase.acceleration * time;
            return _value = phase.startValue + (phase.startVelocity + _velocity) / 2 * time;
        }
        time -= phase.seconds;
    }
    _velocity = 0;
    return _value = _destination;
}

} // namespace lib
