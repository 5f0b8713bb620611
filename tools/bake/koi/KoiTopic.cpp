/*
 * The koi topic's jobs are planned here: one for the skin, one for the dragon, one for each
 * pattern, and the sheets. The art is read while planning, but the pictures are drawn in the job
 * callbacks, which hold copies of what they need. Each job is added along with the text of its
 * art.
 */
#include "bake/engine/SvgReader.h"
#include "bake/engine/Topic.h"
#include "bake/koi/Dragon.h"
#include "bake/koi/KoiSheets.h"
#include "bake/koi/KoiSkin.h"
#include "bake/koi/Pattern.h"
#include "bake/koi/PatternFamilies.h"
#include "platform/core/Json.h"

#include <fmt/core.h>

#include <future>
#include <optional>

namespace bake::koi {
namespace {

/// Every pixel is made white, keeping its alpha, so that no dark fringe is filtered in and the file is small.
void writeTintable(Output& output, const Destination& destination, const std::string& name, const Image& at2x)
{
    // Only the alpha of the picture survives, so callers must carry the shape or pattern there.
    // Any scale other than 2 gets the halved picture.
    output.picture(destination, name, [&](int scale) {
        Image picture = scale == 2 ? at2x : at2x.halved();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.set(x, y, WHITE.faded(picture.at(x, y).a));
        }
        return picture;
    });
}

void planKoi(Plan& plan)
{
    const SvgReader reader(plan.art());
    const Destination bitmaps = Destination::folder("bitmaps");

    // The file must hold at least one drawing, as `front` on an empty list is undefined.
    const Svg details = reader.read(plan.art() / "koi/skin/details.svg").front();
    plan.add("koi/skin", details.text, [=](Output& output) {
        output.picture(bitmaps, "SkinMask", drawSkinMask());
        output.picture(bitmaps, "SkinOverlay", drawSkinOverlay(details));
    });

    const Destination onDemand = Destination::folder("texturesOnDemand");
    const std::vector<Svg> parts = reader.read(plan.art() / "koi/dragon/parts.svg");
    const core::Path spineFile = plan.art() / "koi/dragon/spine.json";
    const core::Value spine = core::parseJson(core::readFile(spineFile), spineFile.string());
    // Pattern jobs use this text too, because each of them also paints a dragon picture.
    std::string dragonInputs = core::toJson(spine);
    for (const Svg& part : parts)
        dragonInputs += part.text;
    // Painted by the first job that asks for it.
    const std::shared_future<Dragon> dragon = std::async(std::launch::deferred, [=] { return Dragon(parts, spine); });
    // Copies of the shared future refer to one result, so the first `get` builds the dragon and
    // later ones reuse it.
    plan.add("koi/dragon", dragonInputs, [=](Output& output) {
        writeTintable(output, onDemand, "dragonSkinMask", dragon.get().mask());
        output.picture(onDemand, "dragonSkinOverlay", dragon.get().overlay());
    });

    const std::vector<Svg> drawings = reader.read(plan.art() / "koi/skin/patterns.svg");
    for (int index = 0; index < PATTERN_COUNT; ++index) {
        const std::string number = fmt::format("{:02}", index);
        // A drawing is matched by its two-digit name, such as "07". A pattern without one is
        // generated from its index instead.
        const auto found = std::ranges::find(drawings, number, &Svg::name);
        const std::optional<Svg> drawing = found == drawings.end() ? std::nullopt : std::optional(*found);
        plan.add("koi/pattern" + number, dragonInputs + (drawing ? drawing->text : ""), [=](Output& output) {
            const Pattern pattern = drawing ? Pattern(*drawing) : Pattern(generatedPattern(index));
            writeTintable(output, bitmaps, "Skin" + number, pattern.koiPicture());
            writeTintable(output, onDemand, "dragonSkin" + number, dragon.get().wearing(pattern));
        });
    }
    planSheets(plan);
}

const Topic KOI("koi", planKoi);

} // namespace
} // namespace bake::koi
