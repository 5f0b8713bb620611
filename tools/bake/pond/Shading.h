#pragma once

#include "bake/engine/Image.h"

#include <numbers>

namespace bake::pond {

inline constexpr double TURN = 2 * std::numbers::pi;

/// 0 up to `from`, 1 beyond `to`, and an S-curve between. `from` may be the larger.
double smoothStep(double from, double to, double value);

/// Smooth noise between -1 and 1 whose features are one unit wide.
double noise(core::Point point);
/// Noise with finer noise on top, each octave half the size and strength of the last.
double cloud(core::Point point, int octaves);

core::Point direction(double angle);
double dot(core::Point a, core::Point b);

} // namespace bake::pond
