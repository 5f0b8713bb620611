#pragma once

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"

namespace scene {

class DisplayObject;

/// `DisplayObject::ENTER_FRAME`: one step of the game has begun.
struct FrameEvent final : core::Event {
    explicit FrameEvent(double seconds);

    double passedSeconds;
};

enum class TouchPhase { Began, Moved, Ended };

/// One finger at one moment. Positions are in the stage's units; `globalToLocal` brings them into an object's.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    core::Point position;
    core::Point previousPosition;
    core::Point startPosition;
    /// The touch ended without the finger being lifted, so it must not count as a tap.
    bool cancelled = false;
};

/// `DisplayObject::TOUCH`: bubbles up from the object on which the finger came down, wherever the finger is by now.
/// If that object leaves the stage, the rest of the touch goes to the nearest of its former ancestors that is left.
struct TouchEvent final : core::Event {
    TouchEvent(const Touch& what, DisplayObject& where);

    Touch touch;
    DisplayObject& touched;
};

/// `DisplayObject::WHEEL`: bubbles up from the object under the pointer.
struct WheelEvent final : core::Event {
    WheelEvent(core::Point where, core::Point turned);

    /// In the stage's units.
    core::Point position;
    /// Positive to scroll towards the right and the bottom of the content.
    core::Point notches;
};

} // namespace scene
