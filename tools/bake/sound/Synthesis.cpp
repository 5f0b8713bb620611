#include "bake/sound/Synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake::sound {
namespace {

using std::numbers::pi;

constexpr double STEP = 1.0 / SAMPLE_RATE;
/// After this many decay times a struck note is 78 dB down.
constexpr double DECAYS_HEARD = 9;

/// The pitch of a note as it glides, in radians a frame.
std::vector<double> pitchCurve(const Instrument& instrument, const Note& note, std::size_t frames)
{
    std::vector<double> curve(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const double key = note.key + instrument.glide * (1 - std::exp(-(i * STEP) / instrument.glideTime));
        curve[i] = 2 * pi * STEP * 440 * std::exp2((key - 69) / 12);
    }
    return curve;
}

/// A quarter sine from 0 to 1: one note rising while another falls keeps the power even.
double ramp(double fraction)
{
    return fraction >= 1 ? 1 : std::sin(pi / 2 * std::max(fraction, 0.0));
}

void shape(Audio& audio, const Instrument& instrument, const Note& note)
{
    for (std::size_t i = 0; i < audio.size(); ++i) {
        double gain = ramp(i * STEP / instrument.attack) * ramp((audio.size() - i) * STEP / instrument.release);
        if (instrument.kind == Instrument::Kind::Noise)
            gain *= gain;
        for (float& sample : audio[i])
            sample *= gain * note.strength * note.strength;
    }
}

void addPartials(Audio& audio, const Instrument& instrument, const std::vector<double>& pitch)
{
    const bool struck = instrument.kind == Instrument::Kind::Struck;
    for (const auto& [ratio, gain] : instrument.partials) {
        // As in wood and metal, the higher a partial, the sooner it dies.
        const double keep = struck ? std::exp(-STEP * std::sqrt(ratio) / instrument.decay) : 1;
        const double drift = std::exp2(instrument.detune / 1200) - 1;
        double level = gain;
        double phase = 0;
        for (std::size_t i = 0; i < audio.size(); ++i) {
            // A fainter, detuned twin on each side makes the note shimmer without ever cancelling it.
            const double centre = std::sin(phase);
            audio[i][0] += level * (centre + 0.3 * std::sin(phase * (1 - drift)));
            audio[i][1] += level * (centre + 0.3 * std::sin(phase * (1 + drift)));
            phase += pitch[i] * ratio;
            level *= keep;
        }
    }
}

/// White noise through a state-variable band-pass filter that follows the pitch.
void addNoise(Audio& audio, const Instrument& instrument, const std::vector<double>& pitch, std::minstd_rand& random)
{
    for (int side : {0, 1}) {
        double low = 0;
        double band = 0;
        for (std::size_t i = 0; i < audio.size(); ++i) {
            const double white = 2.0 * random() / std::minstd_rand::max() - 1;
            low += pitch[i] * band;
            band += pitch[i] * (white - low - band / instrument.focus);
            audio[i][side] = band;
        }
    }
    lowPass(audio, pitch.back() * SAMPLE_RATE / pi);
}

} // namespace

Audio synthesise(const Voice& voice, std::size_t frames)
{
    const Instrument& instrument = voice.instrument;
    Audio played(frames);
    std::minstd_rand random(voice.notes.empty() ? 1 : voice.notes.front().key);
    for (const Note& note : voice.notes) {
        const bool struck = instrument.kind == Instrument::Kind::Struck;
        Audio audio(framesIn(instrument.release + (struck ? DECAYS_HEARD * instrument.decay : note.duration)));
        const auto pitch = pitchCurve(instrument, note, audio.size());
        if (instrument.kind == Instrument::Kind::Noise)
            addNoise(audio, instrument, pitch, random);
        else
            addPartials(audio, instrument, pitch);
        shape(audio, instrument, note);
        mixInto(played, audio, {1, 1}, framesIn(note.start));
    }
    return played;
}

} // namespace bake::sound
