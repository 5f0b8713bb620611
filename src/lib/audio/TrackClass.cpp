/*
 * Chains segments so that one plays while the next is started over the end of the cycle.
 * Synchronize starts a segment at the master position, and FrameUpdate then hands over from
 * _current to _next and chooses new ones. If a segment ends with no successor, the track falls
 * silent until it is synchronised again.
 */
#include "lib/audio/TrackClass.h"

#include "platform/core/Random.h"

#include <fmt/format.h>

#include <algorithm>

namespace lib {

namespace {

constexpr const char* TRACK_NAMES[] = {"MENU", "POND", "WOO_"};
constexpr double LEAST_MS_BETWEEN_CHOICES = 12000;
/// How far each new segment is nudged towards the ideal offset.
constexpr double NUDGE_MS = 2;

double Now()
{
    return core::Scheduler::current().elapsedMs();
}

} // namespace

TrackClass::TrackClass(int trackIndex, std::vector<std::shared_ptr<SoundClass>> segments)
    : _trackIndex(trackIndex), _sounds(std::move(segments))
{
    if (_sounds.size() < 2)
        throw std::invalid_argument("a music track needs two segments or more");
}

void TrackClass::Synchronize(double positionMs)
{
    // Prefers the segment already chosen, then the current one, then the last that ended, which is
    // 0 at first.
    _current = _next.value_or(_current.value_or(_last));
    _next.reset();
    _sounds[*_current]->Play(positionMs + SMOOTHING_OFFSET, 1, 0, true);
    // Backdated to position 0 of the cycle, as if the segment had been heard from there.
    _currentSinceMs = Now() - positionMs;
    Log("synchronised", *_current);
}

void TrackClass::FrameUpdate(double positionMs)
{
    if (_current && !_sounds[*_current]->HasChannels()) {
        Log("ended", *_current);
        _last = *_current;
        _current = std::exchange(_next, std::nullopt);
        _currentSinceMs = Now();
    }

    // The minimum gap keeps a segment that has just taken over from choosing a successor within
    // the same overlap.
    if (_current && !_next && positionMs > CYCLE_MS && Now() - _currentSinceMs > LEAST_MS_BETWEEN_CHOICES) {
        const int other = core::random().integer(0, static_cast<int>(_sounds.size()) - 2);
        // Skips the current segment: with three segments and 1 playing, a draw of 0 stays 0 and a
        // draw of 1 becomes 2.
        _next = other < *_current ? other : other + 1;
        const double startMs = positionMs - CYCLE_MS + SMOOTHING_OFFSET;
        // At position 24005 the start is 105 and becomes 107; at 24030 it is 130 and becomes 128.
        _sounds[*_next]->Play(startMs + (startMs < IDEAL_OFFSET ? NUDGE_MS : -NUDGE_MS), 1, _volume, true);
        Log("chose", *_next);
    }
}

void TrackClass::Stop()
{
    _volume = 0;
    _currentSinceMs = 0;
    for (const auto& sound : _sounds)
        sound->Stop();
}

bool TrackClass::IsPlaying() const
{
    return std::ranges::any_of(_sounds, &SoundClass::HasChannels);
}

void TrackClass::SetVolume(double volume)
{
    _volume = std::clamp(volume, 0.0, 1.0);
    for (const auto& sound : _sounds)
        sound->SetVolume(_volume);
}

void TrackClass::Log(std::string_view what, int segment) const
{
    if constexpr (Common::LOG_CHANNELS & Common::LOG_AUDIO)
        Common::OutputAppendText(
            fmt::format("{:.0f} Track {} {} segment {}", Now(), TRACK_NAMES[_trackIndex], what, segment),
            Common::LOG_AUDIO);
}

} // namespace lib
