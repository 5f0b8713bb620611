#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Score.h"

namespace bake::sound {

/// Plays a voice whose instrument is made of sine waves or of noise.
Audio synthesise(const Voice& voice, std::size_t frames);

} // namespace bake::sound
