/*
 * Turns a spine of knots into closely spaced stations and maps the pixels around them to places,
 * which say how far along and across the trunk a pixel lies, in half-widths. The constructor does
 * the mapping once; paint then shades pixels from it, and skinPointAt turns it into points of the
 * pattern. The trunk is held as two stretches with the tail's end first, and both methods take
 * them in that order, so that the later one wins where they overlap.
 */
#include "bake/koi/DragonBody.h"

#include <ranges>
#include <stdexcept>

namespace bake::koi {
namespace {

constexpr int SCALE = 2;
constexpr int STATIONS_PER_SPAN = 60;
/// The tail passes under itself; the trunk is cut for painting this far along.
constexpr double CUT_SHARE = 0.8;
constexpr int CUT_OVERLAP_STATIONS = 4;
constexpr double SHADOW_REACH = 1.5;

constexpr double BELLY_EDGE = -0.42;
constexpr double PLATE_LENGTH = 0.36;
constexpr double SCALE_SIZE = 0.34;
constexpr double CREST_GAP = 0.62;
constexpr Point CREST_ROOT{14, 44};
constexpr double CREST_FULL_SIZE_HALF_WIDTH = 38;
constexpr Point TO_LIGHT{-0.6, -0.8};

// The koi's pattern runs to and fro along the trunk. These are in skin space.
constexpr double PATTERN_FROM = 12;
constexpr double PATTERN_LENGTH = 72;
constexpr double PATTERN_PER_HALF_WIDTH = 19;

double dot(Point a, Point b)
{
    return a.x * b.x + a.y * b.y;
}

Point leftOf(Point heading)
{
    // With y pointing down, a heading of (1, 0) gives (0, -1), which is up on the screen.
    return {heading.y, -heading.x};
}

Colour belly(double along, double across)
{
    // Over the belly, across runs from -1 to BELLY_EDGE and the sine's angle from 0 to 2.4, which
    // bows the edges of the plates.
    const double plate = along / PLATE_LENGTH - 0.5 * std::sin((across + 1) / (BELLY_EDGE + 1) * 2.4);
    const double within = plate - std::floor(plate);
    const Colour ivory = Colour::hex(0xDDAE55).mixed(Colour::hex(0xFFF6DC), ramp(0, 0.7, within));
    return Colour::hex(0x6B4718, 0.75 * ramp(0.11, 0.02, offGrid(plate, 1))).over(ivory);
}

} // namespace

DragonBody::DragonBody(const core::Value& spine, int width, int height) : _width(width * SCALE), _height(height * SCALE)
{
    const std::vector<Station> stations = stationsOf(spine);
    const auto cut = stations.begin() + static_cast<int>(CUT_SHARE * stations.size());
    // Two knots give 59 stations, so the cut is at 47: this stretch takes 43 to 58 and the next 0
    // to 46. The four they share hide the seam. Two knots are the least allowed, so stepping back
    // from the cut stays in range.
    _stretches.push_back(mapStretch({cut - CUT_OVERLAP_STATIONS, stations.end()}));
    _stretches.push_back(mapStretch({stations.begin(), cut}));
}

std::vector<DragonBody::Station> DragonBody::stationsOf(const core::Value& spine)
{
    const int count = static_cast<int>(spine.size());
    const auto isSound = [](const core::Value& knot) {
        return knot["x"].isNumber() && knot["y"].isNumber() && knot["halfWidth"].toNumber() > 0;
    };
    if (count < 2 || !std::ranges::all_of(spine.items(), isSound))
        throw std::runtime_error("spine.json needs two or more points, each with an x, a y and a halfWidth");

    std::vector<Station> stations;
    for (int step = 0; step < (count - 1) * STATIONS_PER_SPAN; ++step) {
        // A cubic B-spline, whose bends have no kinks, over knots that are first pushed out so that it meets them.
        const double t = 1.0 * (step % STATIONS_PER_SPAN) / STATIONS_PER_SPAN;
        const auto curve = [&](const char* key) {
            const auto raw = [&](int offset) {
                // Beyond either end the last knot is repeated, so the curve needs no special case
                // there.
                return spine[std::clamp(step / STATIONS_PER_SPAN + offset, 0, count - 1)][key].toNumber();
            };
            // A plain B-spline would reach only 4 at a 6 between zeros, as it weighs the three
            // knots 1, 4 and 1 out of 6. Here that knot is pushed out to 8.
            const auto knot = [&](int offset) { return (8 * raw(offset) - raw(offset - 1) - raw(offset + 1)) / 6; };
            const auto inner = [](double s) { return 3 * s * s * s - 6 * s * s + 4; };
            return (knot(-1) * std::pow(1 - t, 3) + knot(0) * inner(t) + knot(1) * inner(1 - t) + knot(2) * t * t * t) /
                   6;
        };
        stations.push_back({{curve("x"), curve("y")}, curve("halfWidth")});
    }
    for (std::size_t index = 1; index < stations.size(); ++index) {
        const Point stride = stations[index].centre - stations[index - 1].centre;
        stations[index].heading = stride * (1 / stride.length());
        // Along counts in half-widths, so that scales grow with the trunk, but in no less than 14
        // units. A stride of 7 adds 0.25 where the half-width is 28, and 0.5 where it is 14 or
        // less.
        stations[index].along = stations[index - 1].along + stride.length() / std::max(stations[index].halfWidth, 14.0);
    }
    // The first station has none before it to take a heading from, so it goes once it has served
    // as the starting point.
    stations.erase(stations.begin());
    return stations;
}

DragonBody::Stretch DragonBody::mapStretch(std::vector<Station> stations) const
{
    std::vector<std::optional<Place>> places(_width * _height);
    std::vector<double> nearest(places.size(), _width);
    for (const Station& station : stations) {
        // The map reaches past the body because paintStretch also needs places for the shadow
        // beside it. A half-width of 20 reaches 60 pixels.
        const int reach = static_cast<int>(station.halfWidth * SHADOW_REACH * SCALE);
        const int centreX = static_cast<int>(station.centre.x * SCALE);
        const int centreY = static_cast<int>(station.centre.y * SCALE);
        for (int y = std::max(centreY - reach, 0); y < std::min(centreY + reach, _height); ++y) {
            for (int x = std::max(centreX - reach, 0); x < std::min(centreX + reach, _width); ++x) {
                const Point away = Point{x + 0.5, y + 0.5} * (1.0 / SCALE) - station.centre;
                const int index = y * _width + x;
                if (away.length() >= nearest[index])
                    continue;
                nearest[index] = away.length();
                const double ahead = dot(away, station.heading);
                const Point left = leftOf(station.heading);
                // Adding the way ahead of the station makes along change smoothly from pixel to
                // pixel instead of in steps.
                places[index] = Place{station.along + ahead / station.halfWidth, dot(away, left) / station.halfWidth,
                                      station.halfWidth, left};
                // Pixels beyond either end are cleared, which cuts the stretch off straight. The
                // distance stays noted, so only a nearer station can fill the pixel again.
                if ((&station == &stations.front() && ahead < 0) || (&station == &stations.back() && ahead > 0))
                    places[index].reset();
            }
        }
    }
    return {std::move(stations), std::move(places)};
}

Colour DragonBody::colourAt(const Place& place, Colour skin)
{
    const double across = std::clamp(place.across, -1.0, 1.0);
    // One pixel in half-widths, 0.025 at a half-width of 20. It keeps lines and soft edges equally
    // fine on thick and thin parts.
    const double pixel = 1 / (place.halfWidth * SCALE);
    // The arcsine crowds the rows towards the edges, as on a round body. The 0.9 keeps its slope
    // finite at the very edge.
    const Point rows = Point{place.along, std::asin(across * 0.9)} * (1 / SCALE_SIZE);
    const Colour relief = scaleRelief(rows);
    Colour colour = relief.faded(0.3).over(relief.over(skin));
    colour = belly(place.along, across).faded(ramp(pixel, -pixel, across - BELLY_EDGE)).over(colour);
    colour = INK.faded(0.6 * bell(BELLY_EDGE, 1.6 * pixel, across)).over(colour);

    // Where the trunk heads right, the light gives 0.8 at the edge of the back and -0.8 at that of
    // the belly.
    const double lit = across * dot(place.towardsBack, TO_LIGHT);
    colour = INK.faded(0.38 * ramp(0.1, -1.1, lit) + 0.26 * std::pow(std::abs(across), 5)).over(colour);
    colour = WHITE.faded(0.2 * bell(0.42, 0.26, lit)).over(colour);
    colour = Colour::hex(0x87E1E9, 0.3 * bell(-0.9, 0.07, lit)).over(colour);
    return INK.faded(0.7 * ramp(1 - 3 * pixel, 1 - pixel, std::abs(across))).over(colour);
}

void DragonBody::paintStretch(Image& canvas, const Stretch& stretch, Colour skin) const
{
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const std::optional<Place>& place = stretch.places[y * _width + x];
            if (!place)
                continue;
            const double out = std::abs(place->across);
            const Colour below = canvas.at(x, y);
            // Ink takes the alpha below it, so the shadow falls on what is already painted and not
            // on the empty canvas.
            const Colour shadowed = below.mixed(INK.faded(below.a), 0.35 * ramp(SHADOW_REACH, 0.9, out));
            // The last argument is the distance inside the edge in pixels, so the edge fades over
            // about one and a half of them.
            const double cover = ramp(-0.7, 0.7, (1 - out) * place->halfWidth * SCALE);
            canvas.set(x, y, colourAt(*place, skin).faded(cover).over(shadowed));
        }
    }
}

void DragonBody::paint(Image& canvas, const Image& crest, Colour skin) const
{
    for (const Stretch& stretch : _stretches) {
        double next = stretch.stations.back().along - CREST_GAP;
        for (const auto& station : stretch.stations | std::views::reverse) {
            if (station.along > next)
                continue;
            // The gap is taken from the target and not from the station found, so rounding to
            // stations does not add up. From an end at 10 the crests aim for 9.38, 8.76 and so on.
            next -= CREST_GAP;
            // Half of the full half-width, 19, gives sizes from 0.43 to 0.57.
            const double size = station.halfWidth / CREST_FULL_SIZE_HALF_WIDTH * (1 + 0.14 * std::sin(next * 3));
            const Point root = (station.centre + leftOf(station.heading) * (0.85 * station.halfWidth)) * SCALE;
            // The crest's root is moved to the origin first, so that scaling and turning leave it
            // in place.
            canvas.paint(crest, core::Matrix::translation(-CREST_ROOT.x * SCALE, -CREST_ROOT.y * SCALE)
                                    .then(core::Matrix::scaling(size, size))
                                    .then(core::Matrix::rotation(std::atan2(station.heading.y, station.heading.x)))
                                    .then(core::Matrix::translation(root.x, root.y)));
        }
        // The body comes after its crests and covers their roots, which sit at 0.85 of the
        // half-width.
        paintStretch(canvas, stretch, skin);
    }
}

Point DragonBody::skinPointAt(int x, int y) const
{
    Point point;
    for (const Stretch& stretch : _stretches) {
        const std::optional<Place>& place = stretch.places[y * _width + x];
        // The limit lies a little past the edge, so that the softened pixels there still find
        // their pattern.
        if (place && std::abs(place->across) < 1.05) {
            // The middle of the back, at an across of 0.29, becomes 0. The edge of the back and
            // that of the belly lie 13.49 to either side.
            point = {PATTERN_FROM + offGrid(place->along * PATTERN_PER_HALF_WIDTH, 2 * PATTERN_LENGTH),
                     ((1 + BELLY_EDGE) / 2 - place->across) * PATTERN_PER_HALF_WIDTH};
        }
    }
    return point;
}

} // namespace bake::koi
