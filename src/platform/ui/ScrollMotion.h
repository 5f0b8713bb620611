#pragma once

#include "platform/core/Easing.h"

namespace ui {

/// How a scroll position moves between 0 and its maximum: under a finger, coasting after a throw, springing back from
/// beyond an edge, or gliding to a target. Lengths are in units. Its scroller owns it and steps it.
class ScrollMotion final {
public:
    double position() const { return _position; }
    /// Units a second.
    double velocity() const { return _velocity; }
    /// Where a glide will end, and otherwise the position.
    double target() const { return _state == State::Gliding ? _glide.to : _position; }
    double maximum() const { return _maximum; }
    void setMaximum(double maximum);
    void setElastic(bool elastic) { _elastic = elastic; }

    bool isAtRest() const { return _state == State::Resting; }
    bool isHeld() const { return _state == State::Held; }

    /// A finger stops the motion.
    void hold();
    /// Moves a held position; less so beyond an edge.
    void dragBy(double distance);
    /// Goes on at the finger's speed.
    void release() { _state = State::Coasting; }
    /// The target is kept within the edges.
    void glideTo(double target, double seconds, core::Easing easing);

    void step(double seconds);

private:
    enum class State { Resting, Held, Coasting, Gliding };

    struct Glide {
        double from = 0;
        double to = 0;
        double seconds = 0;
        double passed = 0;
        core::Easing easing = core::Easing::Linear;
    };

    double withinEdges(double position) const;
    void coast(double seconds);
    void glide(double seconds);
    void rest();

    State _state = State::Resting;
    double _position = 0;
    double _velocity = 0;
    double _maximum = 0;
    /// Where the finger would have the position, were there no edges.
    double _pulled = 0;
    double _positionAtLastStep = 0;
    Glide _glide;
    bool _elastic = true;
};

} // namespace ui
