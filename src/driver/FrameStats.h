#pragma once

#include "platform/core/Value.h"

namespace driver {

/// Collects the figures of frames for `stats`. The driver owns it.
class FrameStats final {
public:
    struct Frame {
        float stepMs = 0;
        float frameMs = 0;
        float drawCalls = 0;
        float allocations = 0;
    };

    void add(const Frame& frame) { _frames.push_back(frame); }
    /// The count, and each figure's median, 99th percentile and maximum. It then starts afresh.
    core::Value take();

private:
    core::Value summarise(float Frame::*figure);

    std::vector<Frame> _frames;
};

} // namespace driver
