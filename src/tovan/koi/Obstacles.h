#pragma once

#include "lib/utils/Vector2.h"

#include <span>

namespace tovan {

/// A plant as a disc in the pond.
struct Obstacle {
    lib::Vector2 centre;
    /// Half the displayed width.
    double radius = 0;
};

/// A heading that keeps a swimmer clear of the obstacles near it, or none when its own will do. Beyond a domain radius
/// above 0 the heading leads straight back to the pond's centre.
std::optional<double> AvoidObstacles(lib::Vector2 position, double steerAngle, std::span<const Obstacle> obstacles,
                                     double domainRadius = 0);

} // namespace tovan
