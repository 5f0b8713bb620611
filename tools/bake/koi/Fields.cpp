/*
 * Everything skins are shaded from is computed here as pure functions of a point, with no state
 * kept between calls. `ramp` and `offGrid` do the easing and the alternation of columns, and
 * `chanceAt` supplies chance that repeats for the same cell and seed. `noise`, `cellAt` and
 * `scaleRelief` build on these, so a change to `chanceAt` alters every picture made with them.
 */
#include "bake/koi/Fields.h"

#include "platform/core/Random.h"

namespace bake::koi {

double ramp(double from, double to, double value)
{
    // The ends must differ, as their difference is the divisor. With falling ends both signs flip:
    // ramp(0.3, 0, 0.1) has a share of 0.667 and gives 0.741.
    const double share = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

double bell(double centre, double width, double value)
{
    const double away = (value - centre) / width;
    return std::exp(-away * away);
}

double offGrid(double value, double period)
{
    return std::abs(value - period * std::round(value / period));
}

double chanceAt(Point cell, int seed)
{
    // Cells may lie at fractions such as half a row, so 1/64 steps keep them apart. The signed
    // cast comes first because a negative double can't be converted straight to unsigned.
    const auto key = [](double value) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(value * 64)); };
    return core::Random(key(cell.x) * 73856093 + key(cell.y) * 19349663 + seed * 83492791ULL).fraction();
}

double noise(Point point, int seed)
{
    // The grid is turned, or features would line up with the spine.
    const Point turned{0.8 * point.x - 0.6 * point.y + 0.37, 0.6 * point.x + 0.8 * point.y + 0.61};
    const Point corner{std::floor(turned.x), std::floor(turned.y)};
    const auto slopeFrom = [&](Point step) {
        const Point away = turned - corner - step;
        const double chance = chanceAt(corner + step, seed);
        // One chance serves both parts of the slope: 0.25 gives -0.5 for x, and 24.25 lies 0.25
        // off the grid, which gives 0 for y.
        return away.x * (2 * chance - 1) + away.y * (4 * offGrid(chance * 97, 1) - 1);
    };
    const auto row = [&](double y) {
        return std::lerp(slopeFrom({0, y}), slopeFrom({1, y}), ramp(0, 1, turned.x - corner.x));
    };
    return 2.2 * std::lerp(row(0), row(1), ramp(0, 1, turned.y - corner.y));
}

Point warped(Point point, double size, double distance, int seed)
{
    return point + Point{noise(point * (1 / size), seed + 100), noise(point * (1 / size), seed + 200)} * distance;
}

Cell cellAt(Point point, double stray, int seed)
{
    constexpr double COLUMN_GAP = 0.866;
    Cell cell{.toSite = 9};
    double toSecond = 9;
    for (const int across : {-1, 0, 1}) {
        const double column = std::round(point.x / COLUMN_GAP) + across;
        const double shift = offGrid(column / 2, 1);
        for (const int down : {-1, 0, 1}) {
            const Point home{column * COLUMN_GAP, std::round(point.y - shift) + down + shift};
            const Point site = home + Point{chanceAt(home, seed) - 0.5, chanceAt(home, seed + 1) - 0.5} * stray;
            const double distance = (point - site).length();
            // This must run before the nearest site is replaced. With the nearest at 0.4, a new
            // site at 0.3 makes the old 0.4 the candidate for second.
            toSecond = std::min(toSecond, std::max(distance, cell.toSite));
            if (distance < cell.toSite)
                cell = {site, distance};
        }
    }
    cell.toBorder = (toSecond - cell.toSite) / 2;
    return cell;
}

Scale scaleAt(Point point)
{
    constexpr double COLUMN_GAP = 0.55;
    constexpr double RADIUS = 0.62;
    double toCover = 1;
    // Columns at lower x lie on top, so the first scale that holds the point wins. The loop always
    // ends: the nearest centre in the nearest column is at most 0.275 by 0.5 away, or 0.57, within
    // the radius of 0.62.
    for (double column = std::floor(point.x / COLUMN_GAP) - 2;; ++column) {
        const double shift = offGrid(column / 2, 1);
        const Point centre{column * COLUMN_GAP, std::round(point.y - shift) + shift};
        const double radius = (point - centre).length() / RADIUS;
        if (radius <= 1)
            return {centre, radius, toCover};
        toCover = std::min(toCover, radius - 1);
    }
}

Colour scaleRelief(Point point)
{
    const Scale scale = scaleAt(point);
    const double sheen = 0.12 + 0.2 * chanceAt(scale.centre, 0);
    const Colour light = WHITE.faded(sheen * ramp(0.45, 0.92, scale.radius) * ramp(1, 0.92, scale.radius));
    const double shadow = std::max(ramp(0.3, 0, scale.toCover), ramp(0.92, 1, scale.radius));
    return INK.faded(0.3 * shadow).over(light);
}

} // namespace bake::koi
