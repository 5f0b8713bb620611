/*
 * Renders a voice through FluidSynth, with a new synthesiser for each call. Once the font is
 * loaded and the program chosen on each channel in use, the audio is made block by block: perform
 * sends the events due in a block, then the synthesiser writes its frames.
 */
#include "bake/sound/Sampler.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace bake::sound {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
/// FluidSynth takes events only between blocks of this many frames.
constexpr std::size_t BLOCK = 64;
constexpr int EXPRESSION = 11;
/// Each note has a channel to itself for as long as it rings, so that it can fade or end alone. The tenth is for drums.
constexpr std::array CHANNELS = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15};

// Expects each block once and in rising order, because notes are switched on and off only when the
// block number matches exactly.
void perform(fluid_synth_t* synth, const Voice& voice, std::size_t block)
{
    for (std::size_t i = 0; i < voice.notes.size(); ++i) {
        const Note& note = voice.notes[i];
        // Channels are dealt out in turn, so note 15 gets channel 0 again and note 0 should have
        // ended by then.
        const int channel = CHANNELS[i % CHANNELS.size()];
        const std::size_t first = framesIn(note.start) / BLOCK;
        const std::size_t last = framesIn(note.start + std::max(note.duration, voice.instrument.ring)) / BLOCK;
        if (block < first || block > last)
            continue;
        // The lower bound of 1 avoids dividing by zero when a note starts and ends in the same
        // block.
        const double spent = double(block - first) / std::max<std::size_t>(last - first, 1);
        // The square makes the fade slow at first. With a taper of 0.5 and a note of a second or
        // more, expression is 127 at the start, 111 halfway and 63 at the end; shorter notes fade
        // less.
        const double breath = 1 - voice.instrument.taper * std::min(note.duration, 1.0) * spent * spent;
        fluid_synth_cc(synth, channel, EXPRESSION, static_cast<int>(127 * breath));
        // Expression is set before this, or the attack would sound at the level the channel's
        // previous note faded to.
        if (block == first)
            fluid_synth_noteon(synth, channel, note.key, static_cast<int>(110 * note.strength));
        if (block == last)
            fluid_synth_noteoff(synth, channel, note.key);
    }
}

} // namespace

Audio playSampled(const Voice& voice, std::size_t frames)
{
    // FluidSynth's start-up and its cache of samples are shared by the whole process.
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);

    // Declared before the synthesiser so that it is destroyed after it, as FluidSynth requires.
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", SAMPLE_RATE);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
        fluid_settings_setint(settings.get(), off, 0);
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              delete_fluid_synth);
    // A synthesiser that could not be created counts as a failed load.
    const int font = synth ? fluid_synth_sfload(synth.get(), SOUND_FONT, 0) : FLUID_FAILED;
    if (font == FLUID_FAILED)
        throw std::runtime_error(std::string("cannot load the sound font ") + SOUND_FONT);
    for (int channel : CHANNELS)
        if (fluid_synth_program_select(synth.get(), channel, font, 0, static_cast<int>(voice.instrument.program)))
            throw std::runtime_error("the sound font lacks an instrument's program");

    Audio audio(frames);
    for (std::size_t at = 0; at < frames; at += BLOCK) {
        perform(synth.get(), voice, at / BLOCK);
        const int count = static_cast<int>(std::min(BLOCK, frames - at));
        // Both sides go into one buffer, at offsets 0 and 1 with a stride of 2, which is how Frame
        // lays them out.
        fluid_synth_write_float(synth.get(), count, &audio[at], 0, 2, &audio[at], 1, 2);
    }
    return audio;
}

} // namespace bake::sound
