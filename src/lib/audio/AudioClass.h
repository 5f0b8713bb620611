#pragma once

#include "lib/audio/TrackClass.h"

#include <array>
#include <map>

namespace lib {

/// The game's one audio object, owned by the game controller: effects by id, groups of interchangeable effects, and the
/// music. The game never names a track. It reports moments of play, and a small state machine picks what is heard.
class AudioClass final : public core::Object {
public:
    /// As a start position: a sound that is playing only takes the new volume.
    static constexpr double START_OR_CONTINUE = -1;
    static constexpr int INFINITE_LOOP = 2147483647;
    static constexpr double CROSS_TRACK_FADE_SECONDS = 1;

    enum Trigger {
        GAME_START,
        GAME_PAUSE,
        GAME_RESUME,
        POND_PAUSE,
        POND_RESUME,
        FIRST_GAME_START,
        MATING_START,
        MATING_END,
        WOOING_START,
        WOOING_END,
        HATCH_START,
        HATCH_END,
        ASCEND_START,
        ASCEND_END,
    };
    enum MusicState { MUSIC_NONE, MUSIC_MENU, MUSIC_POND, MUSIC_WOO_ };
    enum Track { TRACK_NONE = -1, TRACK_MENU, TRACK_POND, TRACK_WOO_, NUM_TRACKS };

    static inline AudioClass* Obj = nullptr;

    /// Both switches start off.
    explicit AudioClass(ErrorHandler handleError);
    ~AudioClass() override;

    // Sounds

    SoundClass::Data LoadWithSound(SoundClass::Data sound, std::string_view id, bool music = false);
    /// Starts loading the id's sound from the base URL unless it is there; null until it is.
    SoundClass::Data Preload(std::string_view id, bool music = false);
    const std::string& SoundBaseUrl() const { return _soundBaseUrl; }
    void SetSoundBaseUrl(std::string url) { _soundBaseUrl = std::move(url); }

    void Play(std::string_view id, double startMs = 0, int loopCount = 0, double volume = 1, bool music = false);
    void StopSound(std::string_view id);
    /// Also forgets every sound.
    void StopAll();

    void SetAudioGroup(std::string_view name, std::vector<std::string> ids);
    /// Plays one member at random; an unknown group plays nothing.
    void PlayAudioGroup(std::string_view name);

    bool SoundOn() const { return _soundOn; }
    /// Off cuts the effects that are playing.
    void SetSoundOn(bool on);

    // Music

    /// The segments must have been registered.
    void AddTrack(Track track, const std::vector<std::string>& segmentIds);
    void MusicPlay(Trigger trigger);
    void UpdateMusicState(Trigger trigger);
    void MusicStop();
    bool MusicOn() const { return _musicOn; }
    void SetMusicOn(bool on);

    /// The frame step, for the owner to put on the animation clock.
    void advanceTime(double seconds);

private:
    SoundClass& Register(std::string_view id, std::string url, bool music);
    SoundClass& RegisterByUrl(std::string_view id, bool music);
    double MasterPositionMs() const;
    void FadeToTarget(double seconds, double positionMs);

    ErrorHandler _handleError;
    std::map<std::string, std::shared_ptr<SoundClass>, std::less<>> _sounds;
    std::map<std::string, std::vector<std::string>, std::less<>> _audioGroups;
    std::string _soundBaseUrl;
    bool _soundOn = false;
    bool _musicOn = false;

    std::array<std::optional<TrackClass>, NUM_TRACKS> _tracks;
    MusicState _musicState = MUSIC_NONE;
    /// What `GAME_RESUME` and `POND_RESUME` return to.
    MusicState _lastMusicState = MUSIC_NONE;
    MusicState _lastPondMusicState = MUSIC_NONE;
    /// Set once, by the first music that is to be heard.
    std::optional<double> _masterStartMs;
};

} // namespace lib
