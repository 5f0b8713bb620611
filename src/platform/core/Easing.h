#pragma once

#include <optional>
#include <string_view>

namespace core {

/// The curves along which tweens and animation keys move. The plain "ease" curves are cubic.
enum class Easing {
    Linear,
    EaseIn,
    EaseOut,
    EaseInOut,
    EaseInBack,
    EaseOutBack,
    EaseOutBounce,
    EaseOutElastic,
    Sine,    ///< Half a cosine wave: slow at both ends.
    SineOut, ///< A quarter of a sine wave, sin(t pi / 2): the curve of pulsing buttons and swaying things.
};

/// Maps progress in [0, 1] onto the curve. Every curve runs from 0 to 1; some overshoot on the way.
double ease(Easing easing, double progress);

/// The curve that data files call "linear", "easeIn", "easeOutBack", "sine" and so on.
std::optional<Easing> easingNamed(std::string_view name);

} // namespace core
