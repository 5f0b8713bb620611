#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace bake::sound {

inline constexpr int SAMPLE_RATE = 44100;

/// One instant of sound, left and right; full scale is 1.
using Frame = std::array<float, 2>;
using Audio = std::vector<Frame>;

std::size_t framesIn(double seconds);
double gainOf(double decibels);

/// The largest sample, in dBFS.
double peakOf(const Audio& audio);
/// The RMS level of the loudest stretch of that many seconds, in dBFS.
double loudnessOf(const Audio& audio, double window);

void amplify(Audio& audio, double gain);
/// Adds the source from the frame `at` on, as far as the target reaches.
void mixInto(Audio& target, const Audio& source, Frame gain = {1, 1}, std::size_t at = 0);
void lowPass(Audio& audio, double cutoffHz);
void fadeOut(Audio& audio, double seconds);

} // namespace bake::sound
