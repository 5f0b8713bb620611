/*
 * Keeps channels, by which callers follow what plays, apart from voices, which supply samples to
 * the sound device's thread. play() makes a channel for each sound it accepts but a voice only
 * when audible, so a silent mixer keeps the same limit and the same record of names. mix() touches
 * only the voices, and _voicesMutex guards them.
 */
#include "platform/host/Mixer.h"

#include "platform/host/Voice.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr std::size_t MAX_STARTED = 1000;
/// Louder sums are bent towards full scale, where cutting them off would crackle.
constexpr float KNEE = 0.9F;

// Samples up to 0.9 pass unchanged and louder ones approach 1 smoothly: 1.0 becomes about 0.976.
// The sign is kept.
float limited(float sample)
{
    const float excess = std::abs(sample) - KNEE;
    return excess <= 0 ? sample : std::copysign(KNEE + (1 - KNEE) * std::tanh(excess / (1 - KNEE)), sample);
}

} // namespace

Mixer::~Mixer() = default;

std::shared_ptr<SoundChannel> Mixer::play(std::shared_ptr<const Sound> sound, PlayOptions options)
{
    // Channels that have ended are dropped here, before the count, so they take no place from a
    // new sound.
    std::erase_if(_channels, [](const auto& channel) { return !channel->isPlaying(); });
    if (!sound || _channels.size() >= MAX_CHANNELS)
        return nullptr;
    options.startMs = options.startMs > 0 ? std::min(options.startMs, sound->lengthMs()) : 0;
    options.loops = std::max(options.loops, 1);

    if (_started.size() == MAX_STARTED)
        _started.erase(_started.begin());
    _started.push_back(sound->name());

    const auto voice = _audible ? std::make_shared<Voice>(sound, options.startMs, options.loops) : nullptr;
    _channels.push_back(std::make_shared<SoundChannel>(std::move(sound), std::move(options), voice));
    if (voice) {
        const std::lock_guard lock(_voicesMutex);
        std::erase_if(_voices, [](const auto& old) { return old->isFinished(); });
        _voices.push_back(voice);
    }
    return _channels.back();
}

std::vector<std::shared_ptr<SoundChannel>> Mixer::playing() const
{
    std::vector<std::shared_ptr<SoundChannel>> channels;
    std::ranges::copy_if(_channels, std::back_inserter(channels), &SoundChannel::isPlaying);
    return channels;
}

void Mixer::mix(std::span<float> samples)
{
    std::ranges::fill(samples, 0.0F);
    const std::lock_guard lock(_voicesMutex);
    for (const auto& voice : _voices)
        voice->addTo(samples);
    std::ranges::transform(samples, samples.begin(), limited);
}

} // namespace host
