/*
 * Limits a requested frame to the existing ones and records it before arrange runs, which may read
 * CurrentFrame().
 */
#include "lib/display/TimelineClip.h"

namespace lib {

void TimelineClip::GotoAndStop(int frame)
{
    Stop();
    Enter(std::max(1, std::min(frame, TotalFrames())));
}

void TimelineClip::Enter(int frame)
{
    _currentFrame = frame;
    if (const auto& arrange = _frames.at(frame - 1).arrange)
        arrange(*this);
}

} // namespace lib
