#pragma once

#include "bake/sound/Audio.h"

#include <string>

namespace bake::sound {

/// The bytes of an Ogg Vorbis file; the same sound always gives the same bytes.
std::string encodeVorbis(const Audio& audio);

} // namespace bake::sound
