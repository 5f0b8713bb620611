/*
 * Turns a pattern number into a function that is positive inside the spots. The number picks a row
 * of the table, and the row names a family function and gives it its numbers. The returned closure
 * folds the point if the row is mirrored, asks the family for its value, then cuts the result off
 * at both ends of the patterned stretch. Several of the later families measure in the shrinking
 * plane of `tapered` instead of plain skin space.
 */
#include "bake/koi/PatternFamilies.h"

#include "bake/koi/KoiSkin.h"

#include <stdexcept>

namespace bake::koi {
namespace {

// One row of the table. Each family reads `size` and `weight` in its own way: `sunburst` takes the
// size as a number of rays.
struct Recipe {
    /// Also seeds the noise.
    int index;
    /// Gives roughly the distance into the spots.
    double (*family)(Point, const Recipe&);
    /// Of a feature, in skin space.
    double size;
    /// From 0 to 1: how bold the spots are.
    double weight;
    /// The stretch of the body that is patterned.
    double from = -20;
    double to = 160;
    bool isMirrored = false;
};

// Rows are filled by position, so a mirrored row has to spell out `from` and `to` as well.
constexpr bool MIRRORED = true;

double noiseOf(Point point, const Recipe& recipe)
{
    return noise(point * (1 / recipe.size), recipe.index);
}

/// Stripes whose share of each period is the weight.
double stripes(double value, double period, double weight)
{
    return period * weight / 2 - offGrid(value, period);
}

// The ordinary families, after the markings of real koi.

double patches(Point point, const Recipe& recipe)
{
    // Noise above 0.5 minus the weight is coloured: above -0.05 at weight 0.55, above -0.9 at 1.4.
    return (noiseOf(warped(point, 7, 1.3, recipe.index), recipe) + recipe.weight - 0.5) * recipe.size / 2;
}

double steps(Point point, const Recipe& recipe)
{
    const Point at = warped(point, 11, 3.2, recipe.index);
    // Lengthwise in shares of half a period, crosswise in shares of the body's half width plus 3,
    // so each spot is an oval that fits the body.
    const Point within{offGrid(at.x - 18, recipe.size) / recipe.size * 2, at.y / (halfWidthAt(point.x) + 3)};
    return (recipe.weight - within.length()) * 12;
}

double ridge(Point point, const Recipe& recipe)
{
    const Point at = warped(point, 8, 2, recipe.index);
    const double room = halfWidthAt(point.x);
    // A band about a sine wave, both narrowing with the body. The wave repeats every 2 pi sizes,
    // about 41 units for size 6.5.
    return room * recipe.weight - std::abs(at.y - room * 0.45 * std::sin(at.x / recipe.size + recipe.index));
}

double bands(Point point, const Recipe& recipe)
{
    const Point at = warped(warped(point, 18, 5, recipe.index), 6, 1, recipe.index);
    return stripes(at.x + at.y * 0.5, recipe.size, recipe.weight);
}

double veins(Point point, const Recipe& recipe)
{
    // Colours the noise near zero, which traces lines where it changes sign: within 0.17 of zero
    // at weight 0.34.
    return (recipe.weight / 2 - std::abs(noiseOf(warped(point, 6, 0.8, recipe.index), recipe))) * recipe.size / 2;
}

double flanks(Point point, const Recipe& recipe)
{
    return std::abs(point.y) - halfWidthAt(point.x) * (1 - recipe.weight + 0.4 * noiseOf(point, recipe));
}

double oneSide(Point point, const Recipe& recipe)
{
    // Without noise, weight 0.3 adds -4, so the border lies at a warped y of 4.
    return warped(point, 5, 1, recipe.index).y + 8 * noiseOf(point, recipe) + 20 * (recipe.weight - 0.5);
}

double speckles(Point point, const Recipe& recipe)
{
    const Cell cell = cellAt(warped(point, 5, 0.9, recipe.index) * (1 / recipe.size), 0.55, recipe.index);
    // The site sets the radius, so all points of a cell agree on it. At weight 0.75 it is 0.1875
    // of a cell for chance 0 and 0.525 for chance 1.
    return (recipe.weight * (0.25 + 0.45 * chanceAt(cell.site, recipe.index)) - cell.toSite) * recipe.size;
}

double dapples(Point point, const Recipe& recipe)
{
    const Scale scale = scaleAt(toScaleRows(point));
    const double drift = noise(scale.centre * (5 / recipe.size), recipe.index);
    // Decided at the scale's centre, so that a scale is coloured as a whole or not at all.
    const bool isColoured = drift + 0.7 * chanceAt(scale.centre, recipe.index) > 0.85 - recipe.weight;
    return isColoured ? 4 * std::min(0.97 - scale.radius, scale.toCover - 0.04) : -1;
}

// The collectors' families, after brocade and lacquer.

/// A plane of ornaments 1 apart, which shrink with the body towards the tail.
Point tapered(Point point, const Recipe& recipe)
{
    // Lies beyond the default end of 160, because the logarithm below has no finite value at this
    // point.
    constexpr double VANISHING_X = 190;
    const Point fromTip{VANISHING_X - point.x, point.y};
    // At x 40 on the spine the distance is 150, the logarithm is 0 and an ornament is one size
    // long; at x 115 the distance is 75 and it is half that. Logarithm and angle together shrink
    // both directions alike.
    return Point{std::log(fromTip.length() / 150), std::atan2(fromTip.y, fromTip.x)} * (150 / recipe.size);
}

double tortoiseshell(Point point, const Recipe& recipe)
{
    const double depth = cellAt(tapered(point, recipe), 0, 0).toBorder;
    // A line and a core: at weight 0.8 the line covers depths 0.054 to 0.166 and the core starts
    // at 0.224.
    return std::max(0.07 * recipe.weight - std::abs(depth - 0.11), depth - 0.4 + 0.22 * recipe.weight) * recipe.size;
}

double linkedRings(Point point, const Recipe& recipe)
{
    const Point at = tapered(point, recipe);
    const Point offset{offGrid(at.x, 1), offGrid(at.y, 1)};
    const double toCentre = offset.length();
    const double toCorner = (Point{0.5, 0.5} - offset).length();
    // A petal is where the circles about the grid point and the corner overlap. Weight 0.8 gives
    // them radius 0.518, and the dots added below 0.112.
    const double petal = 0.47 + 0.06 * recipe.weight - std::max(toCentre, toCorner);
    return std::max(petal, 0.14 * recipe.weight - std::min(toCentre, toCorner)) * recipe.size;
}

double filigree(Point point, const Recipe& recipe)
{
    return stripes(noiseOf(point, recipe), 0.5, recipe.weight) * recipe.size / 2;
}

double stainedGlass(Point point, const Recipe& recipe)
{
    return (cellAt(tapered(point, recipe), 0.6, recipe.index).toBorder - 0.2 * (1 - recipe.weight)) * recipe.size;
}

double peacock(Point point, const Recipe& recipe)
{
    const Point at = tapered(point, recipe);
    // The flip along the body turns the feathers round; `toEye` has to use the same flip.
    const Scale feather = scaleAt({-at.x, at.y});
    const double toEye = (Point{-at.x, at.y} - feather.centre - Point{0.17, 0}).length();
    const double edge = 0.12 * recipe.weight - std::abs(feather.radius - 0.88);
    return std::max(edge, 0.26 * recipe.weight - toEye) * recipe.size;
}

double plumes(Point point, const Recipe& recipe)
{
    const double out = std::abs(point.y);
    // A barb keeps x minus 7 roots of `out` constant, so it sweeps tailwards: 28 units along at 16
    // across.
    const double barb = stripes(point.x - 7 * std::sqrt(out), recipe.size, recipe.weight * ramp(24, 2, out) * 1.2);
    return std::max(std::min(barb, out - 1.8), 0.8 - out);
}

double sunburst(Point point, const Recipe& recipe)
{
    const Point away{point.x - 34, point.y};
    const double twist = (0.5 - recipe.weight) * away.length() / 6;
    // The size is a whole number of rays, so the pattern closes where atan2 jumps by a full turn.
    // Multiplying by the radius turns the angle into a distance.
    const double ray = stripes(std::atan2(away.y, away.x) + twist, 6.2832 / recipe.size, 0.5) * away.length();
    return std::max(std::min(ray, away.length() - 8), 5.5 - away.length());
}

double braid(Point point, const Recipe& recipe)
{
    const double room = halfWidthAt(point.x);
    const double phase = tapered({point.x, 0}, recipe).x * 3.1416;
    const double toStrand = std::abs(std::abs(point.y) - 0.62 * room * std::abs(std::sin(phase)));
    // Beads sit where the sine is 1 or -1, in the middle of the open loops.
    const double toBead = Point{offGrid(phase + 1.5708, 3.1416) * recipe.size / 3.6, point.y}.length();
    return std::max({room * 0.25 * recipe.weight - toStrand, room * 0.18 - toBead, std::abs(point.y) - 0.88 * room});
}

// The order is free, but an index must stay unique, since the first match wins. Changing an index
// also reseeds the noise. Indexes 50 to 77 have no row, so asking for them throws.
constexpr Recipe RECIPES[] = {
    {17, patches, 24, 0.55},
    {18, steps, 46, 0.82},
    {19, ridge, 6.5, 0.42, 6},
    {20, speckles, 9, 0.75},
    {21, bands, 30, 0.5},
    {22, flanks, 13, 0.5},
    {23, veins, 17, 0.34},
    {24, dapples, 22, 0.5, 26},
    {25, oneSide, 17, 0.5},
    {26, patches, 15, 0.5, 4, 160, MIRRORED},
    {27, steps, 24, 0.78},
    {28, patches, 30, 1.4, -20, 46},
    {29, bands, 13, 0.42, 24},
    {30, speckles, 17, 0.85},
    {31, ridge, 14, 0.24},
    {32, patches, 10, 0.42},
    {33, veins, 22, 0.5, -20, 160, MIRRORED},
    {34, patches, 14, 0.8, 50},
    {35, dapples, 40, 0.7, 28, 84},
    {36, flanks, 7, 0.62, 22, 160, MIRRORED},
    {37, bands, 22, 0.45, 8, 160, MIRRORED},
    {38, speckles, 5.5, 0.7, 4, 70},
    {39, patches, 19, 0.85},
    {40, steps, 33, 0.62},
    {41, veins, 10, 0.42, 26},
    {42, ridge, 4, 0.3, 10, 160, MIRRORED},
    {43, patches, 13, 0.85, 30, 72},
    {44, oneSide, 9, 0.3, 14},
    {45, dapples, 12, 0.3, 26, 160, MIRRORED},
    {46, bands, 52, 0.6},
    {47, speckles, 13, 0.8, 20, 160, MIRRORED},
    {48, patches, 17, 0.25},
    {49, patches, 28, 0.55, -20, 160, MIRRORED},

    {78, tortoiseshell, 17, 0.8, 24},
    {79, filigree, 24, 0.45, -20, 160, MIRRORED},
    {80, linkedRings, 19, 0.8, 24},
    {81, peacock, 16, 0.8, 24},
    {82, sunburst, 26, 0.5, -20, 76},
    {83, stainedGlass, 12, 0.65, -20, 160, MIRRORED},
    {84, plumes, 9, 0.55, 8},
    {85, braid, 24, 0.6},
    {86, filigree, 21, 0.5},
    {87, tortoiseshell, 26, 0.6},
    {88, peacock, 10.5, 1},
    {89, sunburst, 9, 0.2},
    {90, linkedRings, 12.5, 1},
    {91, stainedGlass, 8, 0.5, 26},
    {92, plumes, 16, 0.6},
    {93, filigree, 17, 0.38, 22, 160, MIRRORED},
    {94, braid, 15, 0.9, 22},
    {95, peacock, 25, 0.7},
    {96, tortoiseshell, 11.5, 1, -20, 86},
    {97, sunburst, 12, 0.85, -20, 160, MIRRORED},
    {98, linkedRings, 30, 0.6},
    {99, filigree, 40, 0.5, -20, 160, MIRRORED},
};

} // namespace

std::function<double(Point)> generatedPattern(int index)
{
    const Recipe* found = std::ranges::find(RECIPES, index, &Recipe::index);
    if (found == std::end(RECIPES))
        throw std::runtime_error("pattern " + std::to_string(index) + " has neither a drawing nor a recipe");
    // The reference outlives this call because the table lasts as long as the program.
    return [&recipe = *found](Point point) {
        if (recipe.isMirrored)
            point.y = std::abs(point.y);
        // The square bows the ends: 10 units off the spine counts as 1.5 further along.
        const double along = warped(point, 9, 3, recipe.index).x + 0.015 * point.y * point.y;
        // The least of the three is positive only where all are. With `to` at 46 and `along` at
        // 40, the result is at most 6.
        return std::min({recipe.family(point, recipe), along - recipe.from, recipe.to - along});
    };
}

} // namespace bake::koi
