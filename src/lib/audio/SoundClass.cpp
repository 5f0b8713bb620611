/*
 * Loads one sound at most once at a time and plays it on a list of channels whose ended slots are
 * reused. A Play that comes before the data is kept as a pending request and starts the loading;
 * Load then stores the data and runs the request. Stopping clears that request as well as the
 * channels.
 */
#include "lib/audio/SoundClass.h"

#include "platform/host/Device.h"

#include <algorithm>

namespace lib {

namespace {

// A null slot counts as not live, which lets a newly added one be treated like an ended one.
bool IsLive(const std::shared_ptr<host::SoundChannel>& channel)
{
    return channel && channel->isPlaying();
}

} // namespace

SoundClass::SoundClass(std::string url, bool music, ErrorHandler handleError)
    : _url(std::move(url)), _music(music), _handleError(std::move(handleError))
{
}

void SoundClass::Preload()
{
    // A sound with no URL can only get its data through SetSound.
    if (_sound || _loading || _url.empty())
        return;
    Common::OutputAppendText(" Loading Sound: " + _url, Common::LOG_AUDIO);
    _loading = true;

    const auto decodeFile = [this] { return host::Sound::load(host::Device::current().settings().assets / _url); };
    const auto decodeResponse = [this](const host::HttpResponse& response) {
        Load([&] {
            // Throwing here sends a failed response down the same error path in Load as a failed
            // decode.
            return response.ok() ? host::Sound::decode(response.body, _url) : throw std::runtime_error(response.error);
        });
    };
    if (_url.starts_with("http://") || _url.starts_with("https://"))
        host::Device::current().http().send({.url = _url}, {*this, decodeResponse});
    else
        core::Scheduler::current().callLater({*this, [this, decodeFile] { Load(decodeFile); }});
}

void SoundClass::Play(double startMs, int loopCount, double volume, bool music)
{
    // Only the latest request is kept: of two calls made during loading, the second one's
    // arguments are played.
    if (!_sound) {
        _playWhenLoaded = [=, this] { Play(startMs, loopCount, volume, music); };
        Preload();
        return;
    }
    if (music && !_channels.empty() && IsLive(_channels.front()))
        Stop();

    // With three channels of which the second has ended, the new one takes the second slot, so the
    // list grows only when all are live.
    auto slot = std::ranges::find_if_not(_channels, IsLive);
    if (slot == _channels.end())
        slot = _channels.emplace(slot);
    *slot = host::Device::current().mixer().play(
        _sound, {.startMs = startMs, .loops = loopCount, .volume = volume >= 0 ? volume : 1});
    if (volume >= 0)
        SetVolume(volume);
}

void SoundClass::DeleteChannels()
{
    // Without this, a sound stopped while loading would start once its data arrived.
    _playWhenLoaded = nullptr;
    for (const auto& channel : _channels)
        if (channel)
            channel->stop();
    _channels.clear();
}

void SoundClass::Destroy()
{
    Stop();
    _sound = nullptr;
}

double SoundClass::ElapsedMilliseconds(int channelIndex) const
{
    if (channelIndex < 0)
        return HasChannels() ? FirstLiveChannel()->positionMs() : -1;
    // The range check must come before the channel is indexed.
    const bool isLive = channelIndex < std::ssize(_channels) && IsLive(_channels[channelIndex]);
    return isLive ? _channels[channelIndex]->positionMs() : -1;
}

double SoundClass::Volume() const
{
    return HasChannels() ? FirstLiveChannel()->volume() : 0;
}

void SoundClass::SetVolume(double volume)
{
    for (const auto& channel : _channels)
        if (IsLive(channel))
            channel->setVolume(volume);
}

const host::SoundChannel* SoundClass::FirstLiveChannel() const
{
    const auto live = std::ranges::find_if(_channels, IsLive);
    return live == _channels.end() ? nullptr : live->get();
}

void SoundClass::Load(const std::function<Data()>& decode)
{
    // Cleared before decoding, so that after a failure a later Play or Preload can try again.
    _loading = false;
    // Taking the request out keeps it alive while it runs, even if the member is reassigned, and
    // leaves none behind after a failure.
    const auto play = std::exchange(_playWhenLoaded, nullptr);
    try {
        _sound = decode();
    } catch (const std::exception& error) {
        _handleError("MISSING SOUND: " + _url + ", " + error.what(), false);
        return;
    }
    if (play)
        play();
}

} // namespace lib
