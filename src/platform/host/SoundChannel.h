#pragma once

#include "platform/core/Timer.h"
#include "platform/host/Sound.h"

namespace host {

class Voice;

struct PlayOptions {
    /// Where every pass begins.
    double startMs = 0;
    /// How many passes; 0 is one too.
    int loops = 0;
    double volume = 1;
    /// Called in a later frame when the last pass has ended, and not after `stop`.
    core::Callback<> onComplete;
};

/// One playing of a sound. It plays on whether or not anybody but the mixer holds it. Its position and its end follow
/// the scheduler's time, so they are the same with and without a sound device.
class SoundChannel final : public core::Object {
public:
    /// Made by `Mixer::play`.
    SoundChannel(std::shared_ptr<const Sound> sound, PlayOptions options, std::shared_ptr<Voice> voice);

    const Sound& sound() const { return *_sound; }
    bool isPlaying() const { return _end.isRunning(); }
    /// Within the sound; it stands still once the channel has ended.
    double positionMs() const;

    double volume() const { return _volume; }
    /// 1 is the sound as recorded; below 0 is silence.
    void setVolume(double volume);
    void stop();

private:
    void onDispose() override { stop(); }
    void complete();

    std::shared_ptr<const Sound> _sound;
    std::shared_ptr<Voice> _voice;
    core::Callback<> _onComplete;
    core::Timer _end;
    double _volume = 1;
    int _passes;
    double _startMs;
    double _beganAtMs;
    double _finalPositionMs = 0;
};

} // namespace host
