#pragma once

#include "platform/host/Bitmap.h"

namespace tovan {

/// What a koi's or a dragon's skin is made of, from the bottom up, with the pictures' top left corners together.
struct SkinLayers {
    std::uint32_t baseColour;
    /// Its alpha marks the spots, and its size is the skin's.
    const host::Bitmap& pattern;
    std::uint32_t spotColour;
    const host::Bitmap& overlay;
};

/// The layers as one picture, whose alpha is that channel of the mask. It is opaque where the mask does not reach.
host::Bitmap ComposeSkin(const SkinLayers& layers, const host::Bitmap& mask, host::Channel maskChannel);

} // namespace tovan
