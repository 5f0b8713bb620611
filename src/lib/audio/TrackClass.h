#pragma once

#include "lib/audio/SoundClass.h"

namespace lib {

/// An endless piece of music made of segments chained at random. It follows a position on the master clock, so all
/// tracks stay in step. The audio object owns it.
class TrackClass final {
public:
    static constexpr double CYCLE_MS = 24000;
    /// Segments begin with this much lead-in before their cycle.
    static constexpr double SMOOTHING_OFFSET = 100;
    static constexpr double IDEAL_OFFSET = 111;

    /// It takes two segments or more, since none follows itself.
    TrackClass(int trackIndex, std::vector<std::shared_ptr<SoundClass>> segments);

    /// Starts the track in mid-segment at the master position, silently.
    void Synchronize(double positionMs);
    /// Moves on from a segment that has ended, and starts the next one over the last second of a cycle.
    void FrameUpdate(double positionMs);
    void Stop();
    void Destroy() { Stop(); }

    /// Whether any segment sounds. A track that a stall kept from starting its next segment has stopped playing.
    bool IsPlaying() const;
    double Volume() const { return _volume; }
    void SetVolume(double volume);

private:
    void Log(std::string_view what, int segment) const;

    int _trackIndex;
    std::vector<std::shared_ptr<SoundClass>> _sounds;
    std::optional<int> _current;
    std::optional<int> _next;
    int _last = 0;
    double _currentSinceMs = 0;
    double _volume = 0;
};

} // namespace lib
