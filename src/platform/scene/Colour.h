#pragma once

#include <cstdint>

namespace scene {

/// 0xRRGGBB. As a tint it multiplies a texture's colours, so white leaves them as they are.
using Colour = std::uint32_t;

inline constexpr Colour WHITE = 0xFFFFFF;

enum class BlendMode {
    Inherit, ///< As the parent; normal on the stage.
    Normal,
    Add,
    Multiply,
};

} // namespace scene
