/*
 * Moves an animation's clock forward, wraps it at the end of a loop and collects the frame events
 * it passes.
 */
#include "platform/armature/AnimationState.h"

namespace armature {

double AnimationState::weight() const
{
    const double played = _loopsDone * totalTime() + _time;
    // With a fade-in of 0 the first branch is taken, so nothing is divided by zero.
    return _complete || played >= _animation->fadeIn ? 1 : played / _animation->fadeIn;
}

void AnimationState::advance(double seconds, std::vector<const FrameEvent*>& passed)
{
    if (_complete)
        return;
    _time += seconds * _timeScale;
    if (_time >= totalTime()) {
        passEventsUpTo(totalTime(), passed);
        // In a loop of 2 seconds, a step of 3 from 1.5 reaches 4.5: two loops done, 0.5 left.
        const double rest = std::fmod(_time, totalTime());
        _loopsDone += std::round((_time - rest) / totalTime());
        _complete = _loopCount > 0 && _loopsDone >= _loopCount;
        _time = _complete ? totalTime() : rest;
        if (_complete)
            return;
        _nextEvent = 0;
    }
    passEventsUpTo(_time, passed);
}

void AnimationState::passEventsUpTo(double time, std::vector<const FrameEvent*>& passed)
{
    const auto& events = _animation->events;
    // Events must be sorted by time, or a late one would hold back those after it.
    while (_nextEvent < events.size() && events[_nextEvent].time <= time)
        passed.push_back(&events[_nextEvent++]);
}

} // namespace armature
