#pragma once

#include "platform/scene/Sprite.h"

namespace lib {

/// A sprite with numbered frames, from 1. Each frame may have a label, and arranges the children when it is entered.
class TimelineClip : public scene::Sprite {
public:
    struct Frame {
        std::function<void(TimelineClip&)> arrange;
        std::string label;
    };

    /// It takes one frame or more, and stands on the first.
    explicit TimelineClip(std::vector<Frame> frames) : _frames(std::move(frames)) {}

    int TotalFrames() const { return static_cast<int>(_frames.size()); }
    int CurrentFrame() const { return _currentFrame; }
    const std::string& CurrentFrameLabel() const { return _frames.at(_currentFrame - 1).label; }

    /// A frame a step, round and round.
    void Play() { listen(ENTER_FRAME, *this, &TimelineClip::Advance); }
    void Stop() { unlisten(ENTER_FRAME, *this, &TimelineClip::Advance); }
    /// A frame beyond the last is the last.
    void GotoAndStop(int frame);

protected:
    void initialize() override { Enter(1); }

private:
    void Advance() { Enter(_currentFrame % TotalFrames() + 1); }
    void Enter(int frame);

    std::vector<Frame> _frames;
    int _currentFrame = 1;
};

} // namespace lib
