#include "tovan/koi/Steering.h"

#include <numeric>

namespace tovan {

namespace {

/// Units a second from which a koi turns with all its agility.
constexpr double FULL_AGILITY_SPEED = 155;
/// Radians a second squared, and also the rate below which braking takes over.
constexpr double BRAKING = 1.1;

} // namespace

double Steering::Update(double heading, lib::Vector2 wish, double speed, double maxTurnRate)
{
    _pendingTurn = lib::Common::NormaliseAngle(wish.AngleInRadians() - heading);
    const double direction = _pendingTurn < 0 ? -1 : 1;

    double& sample = _samples[_next];
    sample = direction * maxTurnRate * lib::Common::pow2(std::min(1.0, speed / FULL_AGILITY_SPEED));
    sample = _turnRate = std::accumulate(_samples.begin(), _samples.end(), 0.0) / _samples.size();
    _next = (_next + 1) % _samples.size();

    if (_turnRate != 0 && std::abs(_turnRate) < BRAKING) {
        // v^2 = 2 a s: the rate from which braking stops exactly on the target.
        _turnRate = direction * std::sqrt(2 * BRAKING * std::abs(_pendingTurn));
        _samples.fill(_turnRate);
    }
    return _turnRate;
}

} // namespace tovan
