/*
 * Plans the jobs of the pond's pictures. Painted pictures come from drawing functions and go
 * through addPicture; drawings come from SVG families and go through addFamily, one job for each
 * member. Painting and rendering wait until the jobs run, while the SVG text is read and built
 * during planning.
 */
#include "bake/engine/SvgReader.h"
#include "bake/engine/Topic.h"
#include "bake/pond/Gems.h"
#include "bake/pond/Lotus.h"
#include "bake/pond/Rocks.h"
#include "bake/pond/Sheets.h"
#include "bake/pond/Water.h"

#include <fmt/core.h>

namespace bake::pond {
namespace {

const Destination ATLAS = Destination::atlas("pond");
const Destination LOOSE = Destination::folder("textures");

/// `draw` gives the picture at 2x.
void addPicture(Plan& plan, const Destination& destination, const std::string& name, const std::function<Image()>& draw)
{
    // Captures copies, because the job runs after the caller's name and function are gone.
    plan.add("pond/" + name, "", [=](Output& output) { output.picture(destination, name, draw()); });
}

void addFamily(Plan& plan, const std::vector<Svg>& family)
{
    for (const Svg& svg : family) {
        plan.add("pond/" + svg.name, svg.text, [svg](Output& output) {
            output.picture(ATLAS, svg.name, [&](int scale) { return svg.render(scale); });
        });
    }
}

void planPond(Plan& plan)
{
    addPicture(plan, LOOSE, "FloorCircle", drawFloor);
    for (int frame = 0; frame < CAUSTIC_FRAMES; ++frame)
        addPicture(plan, LOOSE, fmt::format("CausticsRender_{:02}", frame), [=] { return drawCaustics(frame); });
    for (int frame = 0; frame < TAP_MARKER_FRAMES; ++frame)
        addPicture(plan, ATLAS, fmt::format("ClickMarkerClass{:04}", frame), [=] { return drawTapMarker(frame); });
    // Kinds count from 0 but names from 1, so kind 0 becomes Set3_BD_Rock1, the name the contact
    // sheets load.
    for (int kind = 0; kind < ROCK_KINDS; ++kind)
        addPicture(plan, ATLAS, fmt::format("Set3_BD_Rock{}", kind + 1), [=] { return drawRocks(kind); });

    const SvgReader reader(plan.art());
    const core::Path lotus = plan.art() / "pond/lotus/parts.svg";
    // The frames must be added before parsing, so that each becomes a member of the family.
    addFamily(plan, reader.parse(withLotusFrames(core::readFile(lotus)), lotus));
    addFamily(plan, reader.parse(gemFamily(), "gems"));
    planSheets(plan);
}

const Topic POND("pond", planPond);

} // namespace
} // namespace bake::pond
