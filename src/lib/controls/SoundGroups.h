#pragma once

#include <string_view>

// The groups of sounds that controls play. The game registers them with its audio.

namespace lib {

inline constexpr std::string_view BUTTON_SOUNDS = "button";
inline constexpr std::string_view ALERT_SOUNDS = "alert";
inline constexpr std::string_view TOGGLE_SOUNDS = "toggle";

/// Plays nothing for an unknown group, or before there is any audio.
void PlaySoundGroup(std::string_view group);

} // namespace lib
