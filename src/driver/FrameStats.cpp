/*
 * Gathers the figures of single frames and reduces them to percentiles on request, sorting the one
 * list anew for each figure.
 */
#include "driver/FrameStats.h"

#include <algorithm>
#include <cmath>

namespace driver {

core::Value FrameStats::take()
{
    core::Value stats = core::Value::Map{{"frames", _frames.size()},
                                         {"stepMs", summarise(&Frame::stepMs)},
                                         {"frameMs", summarise(&Frame::frameMs)},
                                         {"drawCalls", summarise(&Frame::drawCalls)},
                                         {"allocations", summarise(&Frame::allocations)}};
    _frames.clear();
    return stats;
}

core::Value FrameStats::summarise(float Frame::*figure)
{
    std::ranges::sort(_frames, {}, figure);
    const auto percentile = [&](std::size_t percent) {
        // Rounds the rank up: for 150 frames, p99 is (14850 + 99) / 100 = 149, the 149th smallest.
        // The rank is 0 only without frames.
        const std::size_t rank = (_frames.size() * percent + 99) / 100;
        return rank == 0 ? 0 : std::round(_frames[rank - 1].*figure * 1000.0) / 1000;
    };
    return core::Value::Map{{"p50", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}};
}

} // namespace driver
