#pragma once

#include "platform/core/Geometry.h"

#include <vector>

namespace lib {

/// One key frame of a grid-warp animation.
struct TimeControlPointClass final {
    /// The phase of the loop at which it is shown, from 0 to 1.
    double Position = 0;
    /// Column after column, each from top to bottom.
    std::vector<core::Point> Points;
};

} // namespace lib
