#pragma once

#include "platform/armature/AnimationState.h"
#include "platform/armature/Figure.h"
#include "platform/scene/DisplayObject.h"

namespace armature {

/// An animation has ended or has passed a labelled frame.
class ArmatureEvent final : public core::Event {
public:
    ArmatureEvent(std::string_view type, const std::string& name) : Event(type), _name(name) {}

    /// The name of the animation that ended, or the label of the frame.
    const std::string& name() const { return _name; }

private:
    const std::string& _name;
};

/// One animated figure: it plays one animation at a time, as a `WorldClock` advances it, and is seen through its
/// display object. An `ArmatureFactory` builds it and whoever asked owns it.
class Armature final : public core::EventDispatcher {
public:
    /// An `ArmatureEvent`: an animation with a loop count has played its last loop, and holds its last pose.
    static constexpr std::string_view COMPLETE = "complete";
    /// An `ArmatureEvent`: the animation has passed one of its frame events.
    static constexpr std::string_view FRAME_EVENT = "frameEvent";

    Armature(std::shared_ptr<const ArmatureData> data, const scene::Atlas& atlas);

    /// Armatures are reused and outlive their containers: when the display was disposed with one, this makes another.
    const std::shared_ptr<scene::DisplayObject>& display();
    /// Null when there is none of that name.
    Bone* bone(std::string_view name) { return _figure->bone(name); }

    /// Starts an animation from its beginning; a loop count of 0 repeats it without end. Throws when there is none of
    /// that name.
    void play(std::string_view animationName, int loopCount = 0);
    /// Goes on from where `stop` left off. Before any `play` it starts the armature's first animation, without end.
    void resume();
    void stop() { _stopped = true; }
    bool isPlaying() const { return _state && !_stopped && !_state->isComplete(); }
    /// Of the animation most recently started; null before the first.
    AnimationState* state() { return _state ? &*_state : nullptr; }

    /// Takes the new pose, then delivers the events of the step in order. Allocates nothing.
    void advanceTime(double seconds);
    /// Called from a listener, this drops the rest of the step's events.
    void discardEvents();

private:
    void takePose();
    void deliverEvents();

    std::shared_ptr<Figure> _figure;
    std::shared_ptr<scene::DisplayObject> _display;
    std::optional<AnimationState> _state;
    bool _stopped = false;
    /// The pose that the animation fades in from.
    Pose _formerPose;

    std::vector<const FrameEvent*> _undeliveredFrames;
    const AnimationData* _undeliveredCompletion = nullptr;
};

} // namespace armature
