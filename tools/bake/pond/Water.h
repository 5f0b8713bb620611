#pragma once

#include "bake/engine/Image.h"

// These pictures are drawn at 2x.

namespace bake::pond {

inline constexpr int CAUSTIC_FRAMES = 16;
inline constexpr int TAP_MARKER_FRAMES = 30;

/// The depth of the water. It travels with the camera, so it has light and shade but nothing to be seen sliding.
Image drawFloor();

/// Sunlight focused by the waves. It tiles, and the last frame leads into the first.
Image drawCaustics(int frame);

/// Rings spreading from a touch; the frames loop.
Image drawTapMarker(int frame);

} // namespace bake::pond
