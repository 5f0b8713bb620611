#pragma once

#include "platform/core/Geometry.h"

#include <algorithm>
#include <span>

namespace tovan {

/// Reads y off the straight lines through the points, whose x rises. Beyond its ends the curve is level.
inline double ReadSpeedCurve(std::span<const core::Point> curve, double x)
{
    const auto to = std::ranges::lower_bound(curve, x, {}, &core::Point::x);
    if (to == curve.begin())
        return curve.front().y;
    if (to == curve.end())
        return curve.back().y;
    const core::Point from = to[-1];
    return from.y + (to->y - from.y) * (x - from.x) / (to->x - from.x);
}

} // namespace tovan
