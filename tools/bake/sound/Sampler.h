#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Score.h"

namespace bake::sound {

/// Plays a voice on an instrument of the General MIDI sound font.
Audio playSampled(const Voice& voice, std::size_t frames);

} // namespace bake::sound
