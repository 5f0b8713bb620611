#pragma once

#include "lib/utils/Log.h"
#include "platform/host/SoundChannel.h"

namespace lib {

/// One sound and the channels it is playing on. The audio object owns it and shares it with a music track.
/// A sound without data loads it from its URL when it is first needed; failing that is a fatal error.
class SoundClass final : public core::Object {
public:
    using Data = std::shared_ptr<const host::Sound>;

    SoundClass(std::string url, bool music, ErrorHandler handleError);
    ~SoundClass() override { Stop(); }

    bool IsMusic() const { return _music; }
    const Data& Sound() const { return _sound; }
    void SetSound(Data sound) { _sound = std::move(sound); }
    void Preload();

    /// Effects overlap, while music that is playing starts over. The volume is set on all the sound's channels, unless
    /// it is negative.
    void Play(double startMs, int loopCount, double volume, bool music);
    void Stop() { DeleteChannels(); }
    void DeleteChannels();
    /// Stops and lets the data go.
    void Destroy();

    bool HasChannels() const { return FirstLiveChannel() != nullptr; }
    /// The position of that channel, by default of the first live one; -1 when there is none.
    double ElapsedMilliseconds(int channelIndex = -1) const;
    /// That of the first live channel, or 0.
    double Volume() const;
    void SetVolume(double volume);

private:
    const host::SoundChannel* FirstLiveChannel() const;
    void Load(const std::function<Data()>& decode);

    std::string _url;
    bool _music;
    ErrorHandler _handleError;
    Data _sound;
    /// A slot is free once its channel has ended.
    std::vector<std::shared_ptr<host::SoundChannel>> _channels;
    bool _loading = false;
    std::function<void()> _playWhenLoaded;
};

} // namespace lib
