#include "platform/host/Speaker.h"

#include "platform/host/Mixer.h"

#include <SDL.h>

namespace host {

namespace {

/// 23 ms.
constexpr Uint16 BLOCK_FRAMES = 1024;

void feed(void* mixer, Uint8* bytes, int size)
{
    static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

void ignoreComplaint(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char*, ...) {}

/// ALSA fills the terminal with complaints about a missing sound card, which is no fault here. It stays loaded, or it
/// would forget the handler.
void hushAlsa()
{
    using SetHandler = int (*)(decltype(&ignoreComplaint));
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<SetHandler>(setHandler)(ignoreComplaint);
}

} // namespace

Speaker::Speaker(Mixer& mixer) : _mixer(mixer)
{
    hushAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return;
    const SDL_AudioSpec format{.freq = Mixer::RATE,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BLOCK_FRAMES,
                               .callback = feed,
                               .userdata = &mixer};
    _output = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_output != 0) {
        mixer.setAudible(true);
        SDL_PauseAudioDevice(_output, 0);
    }
}

Speaker::~Speaker()
{
    if (_output != 0)
        SDL_CloseAudioDevice(_output);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _mixer.setAudible(false);
}

} // namespace host
