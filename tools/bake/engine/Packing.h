#pragma once

#include "bake/engine/Image.h"
#include "platform/core/Value.h"

#include <map>

namespace bake {

/// Pictures by name, all at one scale.
using Pictures = std::map<std::string, Image>;

struct Packing {
    Image image;
    /// The "SubTexture" list: the name, x, y, width and height of each picture, in pixels.
    core::Value regions;
};

/// Packs pictures into one, each in a margin of its own edge pixels so that filtering never picks up a neighbour.
/// The layout is made in units, so it is the same at every scale. Throws when they need more than 2048 units a side.
Packing pack(const Pictures& pictures, int scale);

} // namespace bake
