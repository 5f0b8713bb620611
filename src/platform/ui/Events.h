#pragma once

#include <string_view>

// The events of controls. None of them bubbles or carries data.

namespace ui {

/// The control was tapped.
inline constexpr std::string_view TRIGGERED = "triggered";
/// A selection, an input's text or the navigator's active screen has changed.
inline constexpr std::string_view CHANGE = "change";
inline constexpr std::string_view RESIZE = "resize";
/// An alert or a callout is closing.
inline constexpr std::string_view CLOSE = "close";
/// A screen is done, or a picture has arrived.
inline constexpr std::string_view COMPLETE = "complete";
/// The enter key was pressed in an input of one line.
inline constexpr std::string_view ENTER = "enter";
/// An input has lost the focus, and the keyboard has closed.
inline constexpr std::string_view FOCUS_OUT = "focusOut";
/// A scroller has come to rest.
inline constexpr std::string_view SCROLL_COMPLETE = "scrollComplete";
inline constexpr std::string_view TRANSITION_COMPLETE = "transitionComplete";

// Priorities on the device's key event: who hears of the back key first.

/// A cover over the whole game, which takes every key.
inline constexpr int COVER_KEY_PRIORITY = 2000;
inline constexpr int ALERT_KEY_PRIORITY = 1000;
/// A callout, or an input that has the focus.
inline constexpr int TRANSIENT_KEY_PRIORITY = 900;
inline constexpr int POP_UP_KEY_PRIORITY = -1;
inline constexpr int SCREEN_KEY_PRIORITY = -10;

} // namespace ui
