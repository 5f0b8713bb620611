#pragma once

#include "bake/engine/Image.h"

namespace bake::pond {

inline constexpr int ROCK_KINDS = 5;

/// A group of boulders among pebbles on rippled sand, at 2x. `kind` counts from 0.
Image drawRocks(int kind);

} // namespace bake::pond
