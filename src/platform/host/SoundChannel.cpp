/*
 * Follows one playing of a sound by the scheduler's clock, while an optional voice makes it heard.
 * A timer marks the end, and the position is worked out from the time since the start. The voice
 * is told of volume and stopping but is never asked for its progress.
 */
#include "platform/host/SoundChannel.h"

#include "platform/host/Voice.h"

#include <cmath>

namespace host {

SoundChannel::SoundChannel(std::shared_ptr<const Sound> sound, PlayOptions options, std::shared_ptr<Voice> voice)
    : _sound(std::move(sound)),
      _voice(std::move(voice)),
      _onComplete(std::move(options.onComplete)),
      _passes(options.loops),
      _startMs(options.startMs),
      _beganAtMs(core::Scheduler::current().elapsedMs())
{
    setVolume(options.volume);
    _end.startOnce((_sound->lengthMs() - _startMs) * _passes, {*this, &SoundChannel::complete});
}

double SoundChannel::positionMs() const
{
    if (!isPlaying())
        return _finalPositionMs;
    const double passMs = _sound->lengthMs() - _startMs;
    const double playedMs = core::Scheduler::current().elapsedMs() - _beganAtMs;
    if (playedMs >= passMs * _passes)
        return _sound->lengthMs();
    // A 900 ms sound that starts at 100 has passes of 800 ms; 1000 ms into a repeated playing it
    // stands at 100 + 200 = 300.
    return _startMs + std::fmod(playedMs, passMs);
}

void SoundChannel::setVolume(double volume)
{
    // NaN fails the comparison and so becomes silence too.
    _volume = volume > 0 ? volume : 0;
    if (_voice)
        _voice->setVolume(_volume);
}

void SoundChannel::stop()
{
    // Taken while the timer still runs, since `positionMs` returns the stored value afterwards. A
    // second `stop` therefore keeps the position.
    _finalPositionMs = positionMs();
    _end.stop();
    if (_voice)
        _voice->stop();
}

void SoundChannel::complete()
{
    // The voice is left to ring out: the sound device runs a little behind.
    _finalPositionMs = _sound->lengthMs();
    _onComplete();
}

} // namespace host
