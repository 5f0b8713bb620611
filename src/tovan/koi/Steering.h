#pragma once

#include "lib/utils/Vector2.h"

#include <array>

namespace tovan {

/// How fast a koi turns towards where it wants to go: as fast as its agility and speed allow, smoothed over six frames
/// and braked near the target. The koi owns it. Angles are in radians and rates in radians a second.
class Steering final {
public:
    /// Gives the rate at which to turn in this frame. `wish` is the direction in which the koi wants to go.
    double Update(double heading, lib::Vector2 wish, double speed, double maxTurnRate);

    double TurnRate() const { return _turnRate; }
    /// How far the wish lay from the heading at the last update, in [-pi, pi].
    double PendingTurn() const { return _pendingTurn; }
    void ResetTarget() { _pendingTurn = 0; }

private:
    std::array<double, 6> _samples{};
    std::size_t _next = 0;
    double _turnRate = 0;
    double _pendingTurn = 0;
};

} // namespace tovan
