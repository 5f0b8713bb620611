/*
 * Converts between seconds, frames, gains and decibels, measures levels, and mixes, filters and
 * fades stereo audio in place. Levels are returned in decibels while amplify takes a plain factor,
 * so a difference between levels goes through gainOf first.
 */
#include "bake/sound/Audio.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake::sound {
namespace {

// Keeps the logarithm finite: digital silence reads as -180 dB, not minus infinity.
constexpr double SILENCE = 1e-9;

double decibelsOf(double gain)
{
    return 20 * std::log10(std::max(gain, SILENCE));
}

double powerOf(Frame frame)
{
    return (double{frame[0]} * frame[0] + double{frame[1]} * frame[1]) / 2;
}

} // namespace

std::size_t framesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

double gainOf(double decibels)
{
    return std::pow(10, decibels / 20);
}

double peakOf(const Audio& audio)
{
    float peak = 0;
    for (const auto& [left, right] : audio)
        peak = std::max({peak, std::abs(left), std::abs(right)});
    return decibelsOf(peak);
}

double loudnessOf(const Audio& audio, double window)
{
    const std::size_t span = framesIn(window);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < audio.size(); ++i) {
        // A running sum: each frame enters as the one a window earlier leaves, so the cost doesn't
        // grow with the window. Audio shorter than the window is still averaged over the whole
        // span and reads quieter.
        sum += powerOf(audio[i]) - (i >= span ? powerOf(audio[i - span]) : 0);
        loudest = std::max(loudest, sum);
    }
    return decibelsOf(std::sqrt(loudest / span));
}

void amplify(Audio& audio, double gain)
{
    for (Frame& frame : audio)
        for (float& sample : frame)
            sample *= gain;
}

void mixInto(Audio& target, const Audio& source, Frame gain, std::size_t at)
{
    for (std::size_t i = 0; i < source.size() && at + i < target.size(); ++i)
        for (int side : {0, 1})
            target[at + i][side] += source[i][side] * gain[side];
}

void lowPass(Audio& audio, double cutoffHz)
{
    const double follow = 1 - std::exp(-2 * std::numbers::pi * cutoffHz / SAMPLE_RATE);
    for (int side : {0, 1}) {
        double held = 0;
        // The filter's state is kept in double and carried from frame to frame, separately for
        // each side.
        for (Frame& frame : audio)
            frame[side] = held += follow * (frame[side] - held);
    }
}

void fadeOut(Audio& audio, double seconds)
{
    const std::size_t span = std::min(framesIn(seconds), audio.size());
    // Counts back from the last frame, which is multiplied by 0.
    for (std::size_t i = 0; i < span; ++i)
        for (float& sample : audio[audio.size() - 1 - i])
            sample *= (1 - std::cos(std::numbers::pi * i / span)) / 2;
}

} // namespace bake::sound
