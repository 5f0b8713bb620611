/*
 * Mixes one sound into the output, a block at a time. `addTo` interpolates between two
 * neighbouring frames, which it draws from `nextFrame`; that calls `refill` when the decoded
 * samples run out, and `refill` also rewinds for further passes. Volume and stop requests arrive
 * through atomics that are read once per block.
 */
#include "platform/host/Voice.h"

#include "platform/host/Mixer.h"

#include <cmath>

namespace host {

Voice::Voice(std::shared_ptr<const Sound> sound, double startMs, int passes)
    : _sound(std::move(sound)),
      _reader(_sound->open()),
      _startFrame(std::llround(startMs / 1000 * _sound->rate())),
      _passesLeft(passes - 1)
{
    if (_startFrame > 0)
        _reader->seek(_startFrame);
}

void Voice::addTo(std::span<float> samples)
{
    if (_finished)
        return;
    // Read once, so that a stop arriving during this block waits for the next one and still gets
    // its fade.
    const bool stopping = _stopping;
    const float target = stopping ? 0.0F : _volume.load();
    if (_gain < 0)
        _gain = target;
    // The step for one frame, which is two samples: a block of 1024 goes from 0 to 1 in 512 steps.
    const float slope = (target - _gain) * 2 / static_cast<float>(samples.size());
    const double pace = 1.0 * _sound->rate() / Mixer::RATE;

    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        // `_phase` starts at 2, so the first output fetches both frames.
        for (; _phase >= 1; _phase -= 1)
            _before = std::exchange(_after, nextFrame());
        _gain += slope;
        for (std::size_t side = 0; side < 2; ++side)
            samples[i + side] += _gain * (_before[side] + (_after[side] - _before[side]) * static_cast<float>(_phase));
        _phase += pace;
    }
    _gain = target;
    // The last frame must pass through `_before` and fade into silence first.
    _finished = stopping || (_exhausted && _before == Frame{});
}

bool Voice::refill()
{
    std::size_t count = _reader->read(_block);
    // Tried once per call, so a sound with nothing to read ends instead of rewinding for ever.
    if (count == 0 && _passesLeft > 0) {
        --_passesLeft;
        _reader->seek(_startFrame);
        count = _reader->read(_block);
    }
    _unread = std::span(_block).first(count);
    _exhausted = count == 0;
    return !_exhausted;
}

Voice::Frame Voice::nextFrame()
{
    if (_exhausted || (_unread.empty() && !refill()))
        return {};
    constexpr float FULL_SCALE = 32768;
    const int channels = _sound->channels();
    // With one channel both indexes are 0, and both sides get the same sample.
    const Frame frame{_unread[0] / FULL_SCALE, _unread[channels - 1] / FULL_SCALE};
    _unread = _unread.subspan(channels);
    return frame;
}

} // namespace host
