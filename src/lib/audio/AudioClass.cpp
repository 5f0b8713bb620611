/*
 * Registers sounds by id, loads them on demand and plays them subject to the two switches. Play
 * and Preload find or create the entry through RegisterByUrl, while LoadWithSound stores data that
 * is already there. Tracks share these same sound objects, so StopAll drops both together.
 */
#include "lib/audio/AudioClass.h"

#include "platform/core/Random.h"

namespace lib {

AudioClass::AudioClass(ErrorHandler handleError) : _handleError(std::move(handleError))
{
    Obj = this;
}

AudioClass::~AudioClass()
{
    // Leaves the pointer alone if a later object has taken it over.
    if (Obj == this)
        Obj = nullptr;
}

SoundClass::Data AudioClass::LoadWithSound(SoundClass::Data sound, std::string_view id, bool music)
{
    Register(id, std::string(id), music).SetSound(sound);
    return sound;
}

SoundClass::Data AudioClass::Preload(std::string_view id, bool music)
{
    SoundClass& sound = RegisterByUrl(id, music);
    sound.Preload();
    return sound.Sound();
}

void AudioClass::Play(std::string_view id, double startMs, int loopCount, double volume, bool music)
{
    // Effects that are switched off return before registering, so they load nothing. Music that is
    // switched off is still registered below, though not started.
    if (!music && !_soundOn)
        return;
    SoundClass& sound = RegisterByUrl(id, music);
    if (music && !_musicOn)
        return;
    if (startMs == START_OR_CONTINUE && sound.HasChannels())
        sound.SetVolume(volume);
    else
        sound.Play(startMs == START_OR_CONTINUE ? 0 : startMs, loopCount, volume, music);
}

void AudioClass::StopSound(std::string_view id)
{
    if (const auto known = _sounds.find(id); known != _sounds.end())
        known->second->Stop();
}

void AudioClass::StopAll()
{
    // The map is emptied before the sounds are destroyed, so the loop walks a private copy.
    for (const auto& [id, sound] : std::exchange(_sounds, {}))
        sound->Destroy();
    _tracks = {};
}

void AudioClass::SetAudioGroup(std::string_view name, std::vector<std::string> ids)
{
    _audioGroups[std::string(name)] = std::move(ids);
}

void AudioClass::PlayAudioGroup(std::string_view name)
{
    const auto group = _audioGroups.find(name);
    // An empty group must be skipped, since its index range would run from 0 to -1.
    if (group != _audioGroups.end() && !group->second.empty())
        Play(group->second[core::random().integer(0, static_cast<int>(group->second.size()) - 1)]);
}

void AudioClass::SetSoundOn(bool on)
{
    if (std::exchange(_soundOn, on) && !on)
        for (const auto& [id, sound] : _sounds)
            if (!sound->IsMusic())
                sound->Stop();
}

SoundClass& AudioClass::Register(std::string_view id, std::string url, bool music)
{
    // An id that is already known keeps its sound, URL and music flag; the new arguments are
    // ignored.
    auto& sound = _sounds[std::string(id)];
    if (!sound)
        sound = std::make_shared<SoundClass>(std::move(url), music, _handleError);
    return *sound;
}

SoundClass& AudioClass::RegisterByUrl(std::string_view id, bool music)
{
    const auto known = _sounds.find(id);
    // With the base "audio/" the id "splash" loads "audio/splash.mp3".
    return known != _sounds.end() ? *known->second : Register(id, _soundBaseUrl + std::string(id) + ".mp3", music);
}

} // namespace lib
