#pragma once

#include "bake/engine/Svg.h"
#include "bake/koi/Fields.h"

// Skin space has 10 to a vertebra spacing, the snout at the origin and the spine along +x, so the first joint is at
// x = 21.5 and the last at 131.5. The skin pictures cover it as the body mesh's texture coordinates do.

namespace bake::koi {

inline constexpr int SKIN_WIDTH_UNITS = 224;
inline constexpr int SKIN_HEIGHT_UNITS = 70;
inline constexpr double FIRST_JOINT_X = 21.5;
inline constexpr double JOINT_GAP = 10;

/// From skin space to the pixels of a skin picture of any scale.
core::Matrix skinToPixels(const Image& picture);
/// A skin picture from a function of skin space.
Image shadeSkin(int scale, const std::function<Colour(Point)>& shader);

/// Of the koi's outline, which stays inside the mesh.
double halfWidthAt(double x);
/// Where a point of skin space lies among the koi's scales; see `scaleAt`.
Point toScaleRows(Point point);

/// At 2x: white inside the outline and black outside.
Image drawSkinMask();
/// At 2x: the roundness and the scales, with the details on top.
Image drawSkinOverlay(const Svg& details);

} // namespace bake::koi
