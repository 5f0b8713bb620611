#pragma once

#include "platform/skeleton/SkeletonData.h"

namespace armature {

/// How far one playing of an animation has got. It belongs to an armature, which replaces it at each `play`.
class AnimationState final {
public:
    /// A loop count of 0 repeats without end.
    AnimationState(const AnimationData& animation, int loopCount) : _animation(&animation), _loopCount(loopCount) {}

    const AnimationData& data() const { return *_animation; }
    const std::string& name() const { return _animation->name; }
    /// Of one loop, in seconds, whatever the time scale.
    double totalTime() const { return _animation->duration; }
    /// Within the present loop; never beyond the total time.
    double currentTime() const { return _time; }
    bool isComplete() const { return _complete; }
    /// How far the animation has taken over from the pose before it, from 0 to 1.
    double weight() const;

    double timeScale() const { return _timeScale; }
    /// Animations do not run backwards: anything below 0 counts as 0.
    void setTimeScale(double scale) { _timeScale = scale > 0 ? scale : 0; }

    /// Appends the frame events that were passed. Loops that a very long step skips whole report none.
    void advance(double seconds, std::vector<const FrameEvent*>& passed);

private:
    void passEventsUpTo(double time, std::vector<const FrameEvent*>& passed);

    const AnimationData* _animation;
    int _loopCount;
    double _loopsDone = 0;
    double _time = 0;
    double _timeScale = 1;
    std::size_t _nextEvent = 0;
    bool _complete = false;
};

} // namespace armature
