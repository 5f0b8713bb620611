/*
 * Writes the gems as SVG text, one nested drawing for each cut. A gem is built from the back: its
 * outline with a shadow, a ring of shaded facets, the flat table, then a white glint. The facets
 * and the table are both derived from the outline by shrinking it towards the origin, so changing
 * an outline reshapes the whole gem.
 */
#include "bake/pond/Gems.h"

#include "bake/pond/Shading.h"

#include <fmt/core.h>

namespace bake::pond {
namespace {

using Polygon = std::vector<core::Point>;

/// The table's size against the whole gem's.
constexpr double TABLE = 0.66;

// The corners go round the origin in order, and the origin must lie inside, because the table is
// the outline scaled towards it. Colours are 0xRRGGBB.
struct Cut {
    Polygon outline;
    std::uint32_t dark = 0;
    std::uint32_t body = 0;
    std::uint32_t light = 0;
};

// The quarter turn puts the first corner at the top, as y points down: six corners of radius 28
// start at (0, -28).
Polygon regular(int corners, double radius)
{
    Polygon polygon;
    for (int i = 0; i < corners; ++i)
        polygon.push_back(direction(TURN * i / corners - TURN / 4) * radius);
    return polygon;
}

std::string textOf(Colour colour)
{
    return fmt::format("rgb({:.0f},{:.0f},{:.0f})", 255 * colour.r, 255 * colour.g, 255 * colour.b);
}

std::string polygon(const Polygon& corners, std::string_view attributes)
{
    std::string points;
    for (const core::Point corner : corners)
        points += fmt::format("{:.2f},{:.2f} ", corner.x, corner.y);
    return fmt::format(R"(<polygon points="{}" {}/>)", points, attributes);
}

/// Facets that face the upper left are bright; `glint` sets neighbours apart.
std::string facet(const Cut& cut, const Polygon& corners, double glint)
{
    // The sum points the same way as the average, and only its direction matters, as the next step
    // divides by its length. It must not be zero.
    const core::Point middle = corners[0] + corners[1] + corners[2];
    // The light's direction has length 1, so a facet that faces it gets 0.75. A glint of 0.25
    // lifts that to a full 1, and -0.25 lowers it to 0.5.
    const double lit = std::clamp(0.75 * dot(middle, {-0.6, -0.8}) / middle.length() + glint, -1.0, 1.0);
    const Colour colour = Colour::hex(cut.body).mixed(Colour::hex(lit > 0 ? cut.light : cut.dark), std::abs(lit));
    // The stroke in the fill's own colour closes the hairline gaps between neighbouring facets.
    return polygon(corners, fmt::format(R"(fill="{0}" stroke="{0}" stroke-width=".4")", textOf(colour)));
}

std::string gem(int number, const Cut& cut)
{
    // The number goes into the gradient's id too, since the gems share one document and each table
    // must find its own gradient.
    std::string svg =
        fmt::format(R"(<svg id="gemBase{0}"><linearGradient id="table{0}" x2=".8" y2="1">
        <stop stop-color="#{1:06X}"/><stop offset=".55" stop-color="#{2:06X}"/><stop offset="1" stop-color="{3}"/>
        </linearGradient>)",
                    number, cut.dark, cut.body, textOf(Colour::hex(cut.body).mixed(Colour::hex(cut.light), 0.6)));
    svg += polygon(cut.outline,
                   fmt::format(R"svg(stroke="#{:06X}" stroke-width="2" filter="url(#softShadow)")svg", cut.dark));
    Polygon table;
    for (std::size_t i = 0; i < cut.outline.size(); ++i) {
        const core::Point from = cut.outline[i];
        const core::Point to = cut.outline[(i + 1) % cut.outline.size()];
        const core::Point middle = (from + to) * 0.5;
        // Three triangles fill the strip between one side and the table's edge without a gap,
        // meeting at the side's middle.
        svg += facet(cut, {from, middle, from * TABLE}, 0.25) + facet(cut, {middle, to, to * TABLE}, -0.25) +
               facet(cut, {middle, to * TABLE, from * TABLE}, 0.05);
        table.push_back(from * TABLE);
    }
    svg += polygon(table,
                   fmt::format(R"svg(fill="url(#table{})" stroke="#{:06X}" stroke-width=".8")svg", number, cut.light));
    return svg + R"(<path d="M-15-24q.8 7.2 8 8q-7.2 .8-8 8q-.8-7.2-8-8q7.2-.8 8-8" fill="#fff"/></svg>)";
}

} // namespace

std::string gemFamily()
{
    const std::array<Cut, 6> cuts = {{
        {regular(6, 28), 0x123C9C, 0x2C86EE, 0xBDEBFF},
        {{{-16, -23}, {16, -23}, {27, -9}, {19, 15}, {0, 28}, {-19, 15}, {-27, -9}}, 0x7C0F26, 0xE5323F, 0xFFC0B0},
        {regular(10, 27), 0x8299B8, 0xDCE7F2, 0xFFFFFF},
        {{{-16, -24}, {16, -24}, {24, -16}, {24, 16}, {16, 24}, {-16, 24}, {-24, 16}, {-24, -16}},
         0xB07C0A,
         0xF8D12E,
         0xFFFBD0},
        {regular(5, 29), 0x45187F, 0x9A4FE0, 0xEBCBFF},
        {{{0, -29}, {17, -17}, {28, 0}, {17, 17}, {0, 29}, {-17, 17}, {-28, 0}, {-17, -17}},
         0xA63C08,
         0xF98620,
         0xFFE0B0},
    }};
    std::string svg = R"(<svg width="64" height="64" viewBox="-34 -33.5 68 68" stroke-linejoin="round">)";
    // Names count from 1 in the order of the cuts, so moving a cut renames its gem.
    for (std::size_t i = 0; i < cuts.size(); ++i)
        svg += gem(static_cast<int>(i) + 1, cuts[i]);
    return svg + "</svg>";
}

} // namespace bake::pond
