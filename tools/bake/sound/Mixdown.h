#pragma once

#include "bake/sound/Audio.h"
#include "bake/sound/Score.h"

namespace bake::sound {

/// Plays every voice of a score in one shared room and brings the result to the score's length and loudness.
Audio mixDown(const Score& score);

} // namespace bake::sound
