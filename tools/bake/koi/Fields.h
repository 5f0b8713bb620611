#pragma once

#include "bake/engine/Colour.h"
#include "platform/core/Geometry.h"

// Functions of a point in the plane, from which skins are shaded and patterned.

namespace bake::koi {

using core::Point;

inline constexpr Colour WHITE = Colour::hex(0xFFFFFF);
inline constexpr Colour INK = Colour::hex(0x0A1433);

/// Eases from 0 at `from` to 1 at `to`, which may be the smaller.
double ramp(double from, double to, double value);
/// 1 at the centre, falling to about a third at `width` from it.
double bell(double centre, double width, double value);
/// The distance from the nearest multiple of the period.
double offGrid(double value, double period);

/// From 0 to 1, the same for the same cell and seed.
double chanceAt(Point cell, int seed);
/// Smooth, roughly from -1 to 1, with features about 1 across.
double noise(Point point, int seed);
/// The point pushed about by noise whose features are `size` across.
Point warped(Point point, double size, double distance, int seed);

/// Among sites about 1 apart, strayed from a hexagonal grid.
struct Cell {
    Point site;
    double toSite = 0;
    double toBorder = 0;
};
Cell cellAt(Point point, double stray, int seed);

/// Among scales in rows 1 apart, each lying over the root of those at greater x.
struct Scale {
    Point centre;
    /// From the centre, where the free edge is at 1.
    double radius = 0;
    /// From the edge of the scale that lies over this one, in the same measure.
    double toCover = 0;
};
Scale scaleAt(Point point);
/// The light and shadow that make the scales show on any colour.
Colour scaleRelief(Point point);

} // namespace bake::koi
