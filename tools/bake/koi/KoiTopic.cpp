#include "bake/engine/SvgReader.h"
#include "bake/engine/Topic.h"
#include "bake/koi/KoiSheets.h"
#include "bake/koi/KoiSkin.h"
#include "bake/koi/Pattern.h"
#include "bake/koi/PatternFamilies.h"

#include <fmt/core.h>

#include <optional>

namespace bake::koi {
namespace {

void planKoi(Plan& plan)
{
    const SvgReader reader(plan.art());
    const Destination bitmaps = Destination::folder("bitmaps");

    const Svg details = reader.read(plan.art() / "koi/skin/details.svg").front();
    plan.add("koi/skin", details.text, [=](Output& output) {
        output.picture(bitmaps, "SkinMask", drawSkinMask());
        output.picture(bitmaps, "SkinOverlay", drawSkinOverlay(details));
    });

    const std::vector<Svg> drawings = reader.read(plan.art() / "koi/skin/patterns.svg");
    for (int index = 0; index < PATTERN_COUNT; ++index) {
        const std::string number = fmt::format("{:02}", index);
        const auto found = std::ranges::find(drawings, number, &Svg::name);
        const std::optional<Svg> drawing = found == drawings.end() ? std::nullopt : std::optional(*found);
        plan.add("koi/pattern" + number, drawing ? drawing->text : "", [=](Output& output) {
            const Pattern pattern = drawing ? Pattern(*drawing) : Pattern(generatedPattern(index));
            const auto write = [&](const Destination& destination, const std::string& name, const Image& at2x) {
                output.picture(destination, name + number,
                               [&](int scale) { return whitened(scale == 2 ? at2x : at2x.halved()); });
            };
            write(bitmaps, "Skin", pattern.koiPicture());
        });
    }
    planSheets(plan);
}

const Topic KOI("koi", planKoi);

} // namespace
} // namespace bake::koi
