#include "bake/armatures/PreyIcons.h"

#include "bake/armatures/Puppet.h"
#include "bake/engine/ContactSheet.h"
#include "platform/core/Json.h"

#include <numbers>

namespace bake {
namespace {

using core::Matrix;
using core::Point;

constexpr const char* HEADER_PREFIX = "headerPrey";
constexpr const char* RECIPE_PREFIX = "taskPrey";

/// A creature is first posed alone, on a canvas of so many units at so many pixels to the unit.
constexpr int PORTRAIT_UNITS = 100;
constexpr int PORTRAIT_SCALE = 6;
constexpr double USUAL_ROTATION = -35; ///< Degrees: swimming up and to the right.
/// How far the creature reaches from the centre, as a share of the icon's width.
constexpr double REACH = 0.475;

Image portraitOf(const Puppet& puppet, const core::Value& icon)
{
    constexpr int SIDE = PORTRAIT_UNITS * PORTRAIT_SCALE;
    const Matrix toCanvas = Matrix::rotation(icon["rotation"].toNumber(USUAL_ROTATION) * std::numbers::pi / 180)
                                .then({PORTRAIT_SCALE, 0, 0, PORTRAIT_SCALE, SIDE / 2.0, SIDE / 2.0});
    const std::string motion = icon["animation"].toText(puppet.motions().front().name);
    Image portrait(SIDE, SIDE);
    for (std::size_t member = 0; member < std::max<std::size_t>(icon["shoal"].size(), 1); ++member) {
        const core::Value& place = icon["shoal"][member];
        puppet.draw(portrait, Matrix::translation(place[0].toNumber(), place[1].toNumber()).then(toCanvas), motion,
                    icon["phase"].toNumber());
    }
    return portrait;
}

/// Takes the solid part of the picture into the circle of radius 1 about the origin.
Matrix fitToCircle(const Image& picture)
{
    std::vector<Point> solid;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            if (picture.at(x, y).a > 0.6)
                solid.push_back({1.0 * x, 1.0 * y});
    if (solid.empty())
        throw std::runtime_error("the pose shows nothing");

    // Ever smaller steps towards the farthest point close in on the centre of the smallest circle around them all.
    constexpr int STEPS = 100;
    Point centre = solid.front();
    const auto farthest = [&] {
        return std::ranges::max(solid, {}, [&](Point point) { return (point - centre).length(); });
    };
    for (int step = 2; step < STEPS; ++step)
        centre = centre + (farthest() - centre) * (1.0 / step);
    const double radius = (farthest() - centre).length();
    return Matrix::translation(-centre.x, -centre.y).then(Matrix::scaling(1 / radius, 1 / radius));
}

/// At four pixels to a unit of the pool's size.
Image iconOf(const Image& portrait, const Svg& pool)
{
    constexpr Point SHADOW_OFFSET{4, 7}; // Pixels.
    Image icon = pool.render(4);
    const double side = icon.width();
    const Matrix placement = fitToCircle(portrait).then({side * REACH, 0, 0, side * REACH, side / 2, side / 2});
    icon.paint(portrait, placement.then(Matrix::translation(SHADOW_OFFSET.x, SHADOW_OFFSET.y)),
               Colour::hex(0x0B2A3D, 0.2));
    icon.paint(portrait, placement);
    return icon;
}

} // namespace

void planPreyIcons(Plan& plan)
{
    const core::Path art = plan.art();
    const core::Path table = art / "prey/icons/icons.json";
    const core::Value icons = core::parseJson(core::readFile(table), table.string());
    const std::string inputs = hashOfFolder(art / "prey") + hashOfFolder(art / "defs");
    const Destination theme = Destination::atlas("theme");

    for (const auto& entry : icons.entries()) {
        plan.add("art/prey/icons/icons.json#" + entry.first, inputs, [=](Output& output) {
            const auto& [kind, icon] = entry;
            const SvgReader reader(art);
            const auto puppet = Puppet::load(reader, art / "prey" / icon["drawing"].toText(), PORTRAIT_SCALE);
            const Image at2x =
                iconOf(portraitOf(*puppet, icon), reader.read(art / "prey/icons/pool.svg").at(0)).halved();
            output.picture(theme, RECIPE_PREFIX + kind, at2x);
            output.picture(theme, HEADER_PREFIX + kind, at2x.halved());
        });
    }
    plan.addSheet("armatures/icons", [=](const core::Path& assets) {
        ContactSheet sheet(Colour::hex(0x123C67), 1200);
        for (const auto& [prefix, scale] : {std::pair{RECIPE_PREFIX, 2}, {HEADER_PREFIX, 2}, {HEADER_PREFIX, 1}})
            for (const auto& entry : icons.entries())
                sheet.add(entry.first, Image::load(assets / theme.fileOf(prefix + entry.first, scale)));
        return sheet.render();
    });
}

} // namespace bake
