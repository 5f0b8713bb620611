/*
 * Paints groups of stones on raked sand, one point at a time. A group's boulders are made first,
 * then pebbles are scattered where they leave room, all from one random sequence seeded by the
 * kind. Each point starts as sand, and every stone in turn lays its shadow and then its surface
 * over the colour so far. The stones are shapes computed from their sides, so edge, shadow and
 * relief all come from the same `reach`.
 */
#include "bake/pond/Rocks.h"

#include "bake/pond/Shading.h"
#include "platform/core/Random.h"

namespace bake::pond {
namespace {

// The water lays a grey veil over the floor, so all of these are stronger than they will look.
constexpr Colour SHADE = Colour::hex(0x04182B);
constexpr Colour SUNLIGHT = Colour::hex(0xFFF6DC);
constexpr Colour SAND = Colour::hex(0xFFEDB4);
constexpr Colour DEEP_MOSS = Colour::hex(0x1F5A22);
constexpr Colour FRESH_MOSS = Colour::hex(0x9CCB3A);
constexpr std::array<std::uint32_t, 7> PEBBLE_COLOURS = {0xEFE6D2, 0x35465A, 0xC98F5C, 0x7F8C92,
                                                         0x1F2F3E, 0xD8C49A, 0x5D7470};
/// Towards the light: the upper left, but from high above, since the game turns these pictures every way.
constexpr core::Point LIGHT{-0.36, -0.42};
// With `LIGHT` this makes a vector of length about 1, so level ground is lit at about 0.83.
constexpr double LIGHT_HEIGHT = 0.83;

/// Places are in units from the picture's centre.
struct Boulder {
    core::Point centre;
    double radius = 0;
    std::uint32_t colour = 0;
    double moss = 0;
};

// The size is the side of the square picture, and the pebbles are an exact count. The first
// boulder listed ends up on top.
struct Group {
    int size = 0;
    int pebbles = 0;
    std::vector<Boulder> boulders;
};

const std::array<Group, ROCK_KINDS> GROUPS = {{
    {360, 26, {{{-14, -8}, 74, 0x56606A, 0.55}, {{62, 48}, 32, 0xB09A78, 0.2}}},
    {340, 22, {{{-34, -26}, 50, 0x3C485C, 0.3}, {{44, -10}, 36, 0xC0A070, 0}, {{-2, 52}, 28, 0x5F706E, 0.5}}},
    {300, 16, {{{0, 0}, 56, 0xB8844E, 0.35}}},
    {300, 56, {{{-26, 12}, 25, 0xD9D2C0, 0}, {{28, -20}, 20, 0x2E3F52, 0}}},
    {340, 20, {{{30, 18}, 52, 0x44565C, 0.8}, {{-48, -34}, 38, 0x6D7780, 0.6}}},
}};

/// A polygon with rounded corners, raised into a dome.
class Stone final {
public:
    // The draws come from the group's shared sequence, so adding or dropping one here changes
    // every later stone too.
    Stone(const Boulder& boulder, core::Random& random) : _boulder(boulder)
    {
        const double turn = random.between(0, TURN);
        for (std::size_t i = 0; i < _sides.size(); ++i) {
            // A side strays at most 0.3 of the spacing, so neighbours stay at least 0.4 apart and
            // keep their order.
            const double angle = TURN * (i + random.between(-0.3, 0.3)) / _sides.size();
            const double distance = random.between(0.86, 1.04) * (1 + 0.14 * std::cos(2 * angle));
            // Dividing by the distance makes the dot product exactly 1 on the side: at distance 74
            // the vector is 1/74 long.
            _sides[i] = direction(angle + turn) * (1 / (distance * boulder.radius));
        }
    }

    /// Roughly the units from the stone's edge; negative inside.
    double distanceTo(core::Point point) const { return (reach(point) - 1) * _boulder.radius; }

    Colour paintOver(Colour ground, core::Point point) const
    {
        const double blur = 2.5 + 0.26 * _boulder.radius;
        // Spares the costly shape work for points well away from the stone and its shadow.
        if ((point - _boulder.centre).length() > 1.5 * _boulder.radius + 2 * blur)
            return ground;
        // Looking a step towards the light throws the shadow to the lower right. It fades over
        // `blur` on both sides of the edge, about 22 units for radius 74.
        const double shadow = smoothStep(blur, -blur, distanceTo(point + LIGHT * blur));
        ground = SHADE.faded(0.95 * shadow).over(ground);
        const double cover = smoothStep(0.5, -0.5, distanceTo(point));
        // The shadow is laid first, so the stone covers the part beneath it. The surface is worked
        // out only where it shows.
        return cover > 0 ? surface(point).faded(cover).over(ground) : ground;
    }

private:
    /// 0 at the centre and 1 at the edge: a soft maximum over the sides.
    double reach(core::Point point) const
    {
        double sum = 0;
        for (const core::Point side : _sides) {
            // Sides facing away count as 0; otherwise the odd power would subtract them.
            const double cube = std::pow(std::max(dot(point - _boulder.centre, side), 0.0), 3);
            sum += cube * cube * cube;
        }
        // The ninth root of a sum of ninth powers. Where two sides both give 1 the result is 1.08,
        // which pulls the edge inwards and rounds the corner.
        return std::pow(sum, 1.0 / 9);
    }

    double height(core::Point point) const
    {
        const double dome = 1 - std::pow(reach(point), 3.2);
        // Stones up to radius 10 stay smooth, and the full roughness comes at 50.
        const double roughness = smoothStep(10, 50, _boulder.radius);
        // The absolute value folds the noise at zero, which makes creases.
        const double ledges = std::abs(cloud(point * 0.022, 2));
        return 0.42 * _boulder.radius * dome + roughness * (2.2 * cloud(point * 0.06, 4) + 11 * ledges);
    }

    Colour surface(core::Point point) const
    {
        constexpr double STEP = 0.5;
        const double here = height(point);
        const core::Point slope =
            core::Point{height(point + core::Point{STEP, 0}) - here, height(point + core::Point{0, STEP}) - here} *
            (1 / STEP);
        // The light's dot product with the surface's upright normal, scaled to length 1.
        const double lit = (LIGHT_HEIGHT - dot(slope, LIGHT)) / std::sqrt(1 + dot(slope, slope));

        Colour colour = Colour::hex(_boulder.colour).mixed(SUNLIGHT, 0.3 * smoothStep(0, 0.8, cloud(point * 0.04, 4)));
        colour = colour.mixed(SHADE, 0.2 * smoothStep(0.2, 0.9, noise(point * 0.8)));
        if (_boulder.moss > 0) {
            // Adding the centre gives each boulder its own part of the noise.
            const double growth = cloud(point * 0.028 + _boulder.centre, 5) + 0.1 * noise(point * 0.6);
            const Colour moss = DEEP_MOSS.mixed(FRESH_MOSS, smoothStep(-0.8, 0.8, cloud(point * 0.2, 3)));
            // More moss lowers the bar: at 0.8 it starts at a growth of -0.2, at 0.2 only at 0.4.
            colour = colour.mixed(moss, 0.9 * smoothStep(0, 0.2, growth + _boulder.moss - 0.6));
        }
        // Light comes last, so that moss is shaded along with the stone.
        return colour.mixed(SUNLIGHT, 0.5 * smoothStep(0.8, 1.02, lit)).mixed(SHADE, 0.92 * smoothStep(0.85, 0.1, lit));
    }

    Boulder _boulder;
    std::array<core::Point, 7> _sides;
};

double clearanceOf(const std::vector<Stone>& stones, core::Point point)
{
    double nearest = 1e9;
    for (const Stone& stone : stones)
        nearest = std::min(nearest, stone.distanceTo(point));
    return nearest;
}

/// Pebbles drift against the boulders, and get smaller and fewer further out.
void scatterPebbles(std::vector<Stone>& stones, const Group& group, core::Random& random)
{
    // A rejected place does not count, so the loop runs until the whole number is placed.
    for (int left = group.pebbles; left > 0;) {
        const double out = random.fraction();
        const core::Point centre = direction(random.between(0, TURN)) * (out * 0.33 * group.size);
        const double radius = 3.5 + 15 * (1.15 - out) * random.fraction();
        // A pebble may sink 0.3 of its radius into a neighbour: radius 10 needs a clearance of 7.
        // The noise then leaves bare patches.
        if (clearanceOf(stones, centre) < 0.7 * radius || !random.chance(smoothStep(-0.3, 0.5, noise(centre * 0.016))))
            continue;
        const std::uint32_t colour = PEBBLE_COLOURS[random.integer(0, PEBBLE_COLOURS.size() - 1)];
        stones.emplace_back(Boulder{centre, radius, colour}, random);
        --left;
    }
}

/// Sand lies in rings about the boulders, like the raked gravel of a temple garden.
Colour sandAt(core::Point point, const Group& group)
{
    constexpr double BLEND = 14;
    constexpr double RIPPLE_WIDTH = 15;
    double nearness = 0;
    // A soft minimum of the distances to the boulders, so that rings merge smoothly. One boulder
    // gives its exact distance; two at 10 units give about 0.3. There must be at least one, or the
    // logarithm has no finite value.
    for (const Boulder& boulder : group.boulders)
        nearness += std::exp((boulder.radius - (point - boulder.centre).length()) / BLEND);
    const double distance = -BLEND * std::log(nearness) + 7 * cloud(point * 0.018, 2);
    const double ripple = std::sin(TURN * distance / RIPPLE_WIDTH);
    const double out = point.length() / (group.size / 2.0);
    const double cover = smoothStep(1, 0.25, out * (1.15 + 0.2 * cloud(point * 0.012, 2)));
    const Colour sand = SAND.mixed(SHADE, 0.34 * smoothStep(0.1, -1.1, ripple) + 0.05 * (1 + noise(point * 0.9)));
    return sand.faded(0.68 * cover);
}

} // namespace

Image drawRocks(int kind)
{
    const Group& group = GROUPS.at(kind);
    // A fixed seed for each kind repeats the same stones on every bake.
    core::Random random(kind + 1);
    std::vector<Stone> stones;
    stones.reserve(group.boulders.size());
    for (const Boulder& boulder : group.boulders)
        stones.emplace_back(boulder, random);
    scatterPebbles(stones, group, random);
    // Boulders had to be made first for the pebbles to avoid them, but must be painted last to lie
    // on top.
    std::ranges::reverse(stones);

    return Image::shaded(group.size, group.size, 2, [&](core::Point corner) {
        const core::Point point = corner - core::Point{0.5, 0.5} * group.size;
        Colour colour = sandAt(point, group);
        for (const Stone& stone : stones)
            colour = stone.paintOver(colour, point);
        return colour;
    });
}

} // namespace bake::pond
