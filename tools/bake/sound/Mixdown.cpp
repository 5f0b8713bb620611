#include "bake/sound/Mixdown.h"

#include "bake/sound/Sampler.h"
#include "bake/sound/Synthesis.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bake::sound {
namespace {

/// Leaves the encoder room to overshoot and still stay under -1 dBFS.
constexpr double CEILING_DB = -3;
/// Voices are balanced by their loudest stretch of this many seconds.
constexpr double BALANCE_WINDOW = 0.1;
/// Seconds in which the room's echo falls by 60 dB.
constexpr double ROOM_SECONDS = 2.6;
constexpr double ROOM_CUTOFF_HZ = 3500;
constexpr double ROOM_GAIN = 0.3;
/// In frames; primes, so that no two echoes keep coinciding.
constexpr std::array<std::size_t, 8> ROOM_DELAYS = {1117, 1429, 1777, 2131, 2539, 2953, 3407, 3923};
constexpr std::array<std::size_t, 3> DIFFUSION_DELAYS = {149, 379, 613};

/// All-pass filters that smear an attack, so that its echoes are a wash and not a rattle.
void diffuse(Audio& audio)
{
    constexpr float FEEDBACK = 0.6F;
    for (std::size_t delay : DIFFUSION_DELAYS) {
        Audio line(delay);
        for (std::size_t i = 0; i < audio.size(); ++i)
            for (int side : {0, 1}) {
                const float delayed = line[i % delay][side];
                line[i % delay][side] = audio[i][side] + FEEDBACK * delayed;
                audio[i][side] = delayed - FEEDBACK * line[i % delay][side];
            }
    }
}

/// A feedback delay network whose lines are mixed by a Householder reflection, which loses no energy of its own.
Audio echoOf(Audio audio)
{
    constexpr std::size_t LINES = ROOM_DELAYS.size();
    lowPass(audio, ROOM_CUTOFF_HZ);
    diffuse(audio);
    std::array<std::vector<double>, LINES> lines;
    std::array<double, LINES> keep{};
    for (std::size_t k = 0; k < LINES; ++k) {
        lines[k].resize(ROOM_DELAYS[k]);
        keep[k] = gainOf(-60.0 * ROOM_DELAYS[k] / framesIn(ROOM_SECONDS));
    }
    for (std::size_t i = 0; i < audio.size(); ++i) {
        std::array<double, LINES> heard{};
        for (std::size_t k = 0; k < LINES; ++k)
            heard[k] = lines[k][i % ROOM_DELAYS[k]] * keep[k];
        const double reflected = std::accumulate(heard.begin(), heard.end(), 0.0) * 2 / LINES;
        Frame echo{};
        for (std::size_t k = 0; k < LINES; ++k) {
            lines[k][i % ROOM_DELAYS[k]] = audio[i][k % 2] + heard[k] - reflected;
            echo[k % 2] += ROOM_GAIN * (k % 4 < 2 ? heard[k] : -heard[k]);
        }
        audio[i] = echo;
    }
    return audio;
}

Audio play(const Voice& voice, std::size_t frames)
{
    const Instrument& instrument = voice.instrument;
    Audio audio = instrument.kind == Instrument::Kind::Sampled ? playSampled(voice, frames) : synthesise(voice, frames);
    if (instrument.cutoff > 0)
        lowPass(audio, instrument.cutoff);
    amplify(audio, gainOf(instrument.level - loudnessOf(audio, BALANCE_WINDOW)));
    return audio;
}

/// Lays what rings past the end over the beginning, where a loop would have it.
Audio wrapped(const Audio& audio, std::size_t frames)
{
    Audio loop(frames);
    for (std::size_t i = 0; i < audio.size(); ++i)
        for (int side : {0, 1})
            loop[i % frames][side] += audio[i][side];
    return loop;
}

} // namespace

Audio mixDown(const Score& score)
{
    Audio mix(framesIn(score.length + (score.loop ? 2 * ROOM_SECONDS : 0)));
    Audio room(mix.size());
    for (const Voice& voice : score.voices) {
        const Audio audio = play(voice, mix.size());
        const float pan = voice.instrument.pan;
        const float wet = voice.instrument.wet;
        mixInto(mix, audio, {std::sqrt(1 - pan), std::sqrt(1 + pan)});
        mixInto(room, audio, {wet, wet});
    }
    mixInto(mix, echoOf(std::move(room)));
    if (score.loop)
        mix = wrapped(mix, framesIn(score.length));
    else
        fadeOut(mix, score.fade);
    amplify(mix, gainOf(std::min(score.loudness - loudnessOf(mix, score.window), CEILING_DB - peakOf(mix))));
    return mix;
}

} // namespace bake::sound
