#pragma once

#include "platform/core/Geometry.h"

#include <string>
#include <variant>

// What reaches a device from outside. Positions are in pixels from the top left of the viewport.

namespace host {

/// A touch is cancelled when the app goes to the background under it.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The mouse is finger 0 while its left button is down. A finger that has begun may move beyond the viewport.
struct TouchInput {
    TouchPhase phase = TouchPhase::Began;
    core::Point position;
    int id = 0;
};

struct WheelInput {
    core::Point position;
    /// Notches; positive towards the right and the bottom of the content.
    core::Point delta;
};

/// Escape is `Back`.
enum class Key { Back, Enter, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End };

struct KeyInput {
    Key key = Key::Back;
};

/// Typed or pasted.
struct TextInput {
    std::string text;
};

/// The whole surface, in pixels.
struct ResizeInput {
    int width = 0;
    int height = 0;
};

enum class Lifecycle { Background, Foreground, Close };

using Input = std::variant<TouchInput, WheelInput, KeyInput, TextInput, ResizeInput, Lifecycle>;

} // namespace host
