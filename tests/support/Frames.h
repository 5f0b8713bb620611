#pragma once

#include "platform/core/Scheduler.h"

#include <cmath>

namespace support {

/// A scheduler on a clock that the test moves, for code that needs time but no window.
struct Frames {
    static constexpr double STEP_SECONDS = 1.0 / 60;

    core::ManualClock clock{1'700'000'000};
    core::Scheduler scheduler{clock};

    /// One frame, however long.
    void step(double seconds = STEP_SECONDS)
    {
        scheduler.waitForBackgroundWork();
        clock.advance(seconds);
        scheduler.advance(seconds);
    }

    void run(double seconds)
    {
        for (long frames = std::lround(seconds / STEP_SECONDS); frames > 0; --frames)
            step();
    }
};

} // namespace support
