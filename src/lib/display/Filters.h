#pragma once

#include "platform/host/Colour.h"

#include <array>

namespace lib {

/// A blurred copy behind a text: a drop shadow, or without a distance a glow. Lengths are in screen pixels, whatever
/// the text's scale.
struct ShadowFilter {
    host::Colour colour;
    double blurX = 0;
    double blurY = 0;
    double distance = 0;
    double angleDegrees = 45;
};

/// Four rows of five: each channel of the result is a weighted sum of red, green, blue and alpha, plus an offset out of
/// 255.
using ColourMatrix = std::array<double, 20>;

namespace Common {

inline ShadowFilter GlobalDropShadow()
{
    return {.colour = {0x333333, 0.6}, .blurX = 10, .blurY = 10, .distance = 25, .angleDegrees = 90};
}

/// The hue is a turn in degrees; the others run from -100 to 100, with 0 for no change.
ColourMatrix Tint(int hue, int contrast, int brightness, int saturation);

} // namespace Common

} // namespace lib
