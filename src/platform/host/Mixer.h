#pragma once

#include "platform/host/SoundChannel.h"

#include <mutex>

namespace host {

/// Plays sounds together. The device owns it and connects it to the loudspeaker, if there is one; it needs nothing
/// but the thread's scheduler.
class Mixer final {
public:
    static constexpr int RATE = 44100;
    static constexpr std::size_t MAX_CHANNELS = 32;

    /// Only an audible mixer prepares samples for `mix`.
    explicit Mixer(bool audible = false) : _audible(audible) {}
    ~Mixer();

    /// Null when all channels are taken.
    std::shared_ptr<SoundChannel> play(std::shared_ptr<const Sound> sound, PlayOptions options = {});
    /// Oldest first.
    std::vector<std::shared_ptr<SoundChannel>> playing() const;

    /// The names of the sounds started since the last call; the latest thousand at most.
    std::vector<std::string> takeStarted() { return std::exchange(_started, {}); }

    void setAudible(bool audible) { _audible = audible; }
    /// Writes the next samples, left and right interleaved. This is the one call for the sound device's thread.
    void mix(std::span<float> samples);

private:
    bool _audible;
    std::vector<std::shared_ptr<SoundChannel>> _channels;
    std::vector<std::string> _started;
    std::mutex _voicesMutex;
    std::vector<std::shared_ptr<Voice>> _voices;
};

} // namespace host
