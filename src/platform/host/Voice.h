#pragma once

#include "platform/host/Sound.h"

#include <array>
#include <atomic>

namespace host {

/// The audible side of a `SoundChannel`, shared with the mixer; private to this layer. The game's thread sets its
/// volume and stops it, and the sound device's thread does the rest.
class Voice final {
public:
    Voice(std::shared_ptr<const Sound> sound, double startMs, int passes);

    void setVolume(double volume) { _volume = static_cast<float>(volume); }
    /// Fades out over the next block, since a cut would click.
    void stop() { _stopping = true; }
    bool isFinished() const { return _finished; }

    /// Adds its next samples, at the mixer's rate, to the interleaved left and right ones.
    void addTo(std::span<float> samples);

private:
    using Frame = std::array<float, 2>;

    bool refill();
    Frame nextFrame();

    std::shared_ptr<const Sound> _sound;
    std::unique_ptr<Sound::Reader> _reader;
    std::int64_t _startFrame;
    int _passesLeft;

    std::array<std::int16_t, 2048> _block{};
    std::span<std::int16_t> _unread;
    /// The output lies between these two frames of the sound, `_phase` of the way.
    Frame _before{};
    Frame _after{};
    double _phase = 2;
    /// Below zero until the first block, which starts at its volume and not from silence.
    float _gain = -1;
    bool _exhausted = false;

    std::atomic<float> _volume = 1;
    std::atomic<bool> _stopping = false;
    std::atomic<bool> _finished = false;
};

} // namespace host
