#include "bake/pond/Water.h"

#include "bake/pond/Shading.h"
#include "platform/core/Random.h"

namespace bake::pond {
namespace {

constexpr int FLOOR_SIZE = 256;
constexpr int MARKER_SIZE = 64;

constexpr int TILE_PIXELS = 512;
/// Rays traced along each side of the tile.
constexpr int RAYS = 1024;
/// The waves have between this many crests across the tile.
constexpr double FEWEST_CRESTS = 8.5;
constexpr double MOST_CRESTS = 15.5;
/// How far the rays have converged at the floor; near 1 they just meet, in thin lines.
constexpr double FOCUS = 1.12;
/// Radians that a wave rocks to and fro in one loop, which lasts about a second: more would look frantic.
constexpr double ROCKING = 0.16;

struct Wave {
    int across = 0;
    int down = 0;
    double phase = 0;
};

/// Whole numbers of crests make the surface tile, and rocking in place of travelling makes it loop.
std::vector<Wave> wavesAt(int frame)
{
    core::Random random(11);
    std::vector<Wave> waves;
    const int most = static_cast<int>(MOST_CRESTS);
    for (int down = 0; down <= most; ++down) {
        for (int across = down == 0 ? 1 : -most; across <= most; ++across) {
            const double crests = std::hypot(across, down);
            if (crests < FEWEST_CRESTS || crests > MOST_CRESTS || !random.chance(0.2))
                continue;
            const double rest = random.between(0, TURN);
            const double rock = std::sin(TURN * (random.fraction() + 1.0 * frame / CAUSTIC_FRAMES));
            waves.push_back({across, down, rest + ROCKING * rock});
        }
    }
    return waves;
}

/// How far the slope of the surface bends each ray, in pixels of the tile.
std::vector<core::Point> refractions(const std::vector<Wave>& waves)
{
    std::vector<core::Point> shifts(RAYS * RAYS);
    const double strength = FOCUS * std::sqrt(2.0 / waves.size()) * TILE_PIXELS / TURN;
    for (const Wave& wave : waves) {
        const core::Point crests{1.0 * wave.across, 1.0 * wave.down};
        std::array<core::Point, RAYS> period;
        for (int i = 0; i < RAYS; ++i)
            period[i] = crests * (strength / dot(crests, crests) * std::sin(wave.phase + TURN * i / RAYS));
        for (int y = 0; y < RAYS; ++y) {
            for (int x = 0; x < RAYS; ++x) {
                core::Point& shift = shifts[y * RAYS + x];
                shift = shift + period[static_cast<unsigned>(wave.across * x + wave.down * y) % RAYS];
            }
        }
    }
    return shifts;
}

std::size_t wrappedIndex(int x, int y)
{
    return static_cast<unsigned>(y) % TILE_PIXELS * TILE_PIXELS + static_cast<unsigned>(x) % TILE_PIXELS;
}

/// The light that reaches each pixel; 1 is that under still water.
std::vector<double> gather(const std::vector<core::Point>& shifts)
{
    constexpr double SPACING = 1.0 * TILE_PIXELS / RAYS;
    constexpr double SPREAD = 1.5;
    std::vector<double> light(TILE_PIXELS * TILE_PIXELS);
    const auto share = [](double distance) { return (1 - std::abs(distance) / SPREAD) / SPREAD * SPACING; };
    for (int ray = 0; ray < RAYS * RAYS; ++ray) {
        const int column = ray % RAYS;
        const int row = ray / RAYS;
        const core::Point hit = core::Point{1.0 * column, 1.0 * row} * SPACING + shifts[ray];
        for (int y = static_cast<int>(std::ceil(hit.y - SPREAD)); y < hit.y + SPREAD; ++y)
            for (int x = static_cast<int>(std::ceil(hit.x - SPREAD)); x < hit.x + SPREAD; ++x)
                light[wrappedIndex(x, y)] += share(x - hit.x) * share(y - hit.y);
    }
    return light;
}

} // namespace

Image drawFloor()
{
    return Image::shaded(FLOOR_SIZE, FLOOR_SIZE, 2, [](core::Point point) {
        const core::Point place = point * (1.0 / FLOOR_SIZE);
        const double depth = smoothStep(0.1, 0.85, (place - core::Point{0.43, 0.38}).length());
        const core::Point fromSun = place - core::Point{-0.35, -0.9};
        const double shafts = cloud({26 * std::atan2(fromSun.y, fromSun.x), 0.5}, 2);
        const Colour sunlit = Colour::hex(0x7FF4E4, 0.16 * smoothStep(-0.2, 0.7, shafts) * smoothStep(0.9, 0, place.y));
        const double grain = 0.012 * noise(point * 1.7);
        return sunlit.over(Colour::hex(0x00A6B4, 0.22).mixed(Colour::hex(0x003C6C, 0.7), depth + grain));
    });
}

Image drawCaustics(int frame)
{
    const std::vector<double> light = gather(refractions(wavesAt(frame)));
    return Image::shaded(TILE_PIXELS, TILE_PIXELS, 1, [&](core::Point point) {
        const double excess = std::max(light[wrappedIndex(point.x, point.y)] - 0.6, 0.0);
        return Colour::hex(0xC8F8F0, 0.46 * (1 - std::exp(-excess / 8)));
    });
}

Image drawTapMarker(int frame)
{
    return Image::shaded(MARKER_SIZE, MARKER_SIZE, 2, [frame](core::Point point) {
        const double radius = (point - core::Point{MARKER_SIZE, MARKER_SIZE} * 0.5).length();
        double light = smoothStep(4.2, 3.2, radius) + 0.3 * smoothStep(11, 2, radius);
        for (const double lead : {0.0, 0.5}) {
            const double age = std::fmod(1.0 * frame / TAP_MARKER_FRAMES + lead, 1);
            const double outside = radius - (3 + 27 * age * (1.6 - 0.6 * age));
            const double crest = smoothStep(1.8, 0.8, std::abs(outside));
            const double wake = outside < 0 ? 0.3 * smoothStep(-8, 0, outside) : 0;
            light += std::max(crest, wake) * smoothStep(1, 0.45, age) * smoothStep(0, 0.1, age);
        }
        return Colour::hex(0xFFFFFF, std::min(light, 1.0));
    });
}

} // namespace bake::pond
