/*
 * Plans the work on animated puppets: loading their skeletons as a check, drawing contact sheets
 * of their motions and, through planPreyIcons, making the prey icons. A Film says which folders go
 * on a sheet and how they are drawn. For each film, shoot finds the puppets with puppetsUnder,
 * loads them and has addFrames draw their motions.
 */
#include "bake/armatures/PreyIcons.h"
#include "bake/armatures/Puppet.h"
#include "bake/engine/ContactSheet.h"
#include "bake/engine/Topic.h"

#include <fmt/core.h>

namespace bake {
namespace {

constexpr Colour WATER = Colour::hex(0x5897AA);
constexpr Colour PANEL = Colour::hex(0x123C67);

/// A contact sheet that shows puppets going through all their motions.
struct Film {
    std::string name;
    /// Relative to art/: a folder of puppets, or one puppet's own.
    std::vector<std::string> folders;
    Colour background;
    core::Size view; ///< Units.
    double zoom;     ///< Pixels to a unit.
    int frames;
};

const std::vector<Film> FILMS = {
    {"prey", {"prey"}, WATER, {72, 68}, 2, 6},
    {"treasures",
     {"effects/pond/SpeedEnergy", "effects/pond/AgilityEnergy", "effects/pond/PearlPond", "effects/pond/bite",
      "effects/screens/Sparkles"},
     WATER,
     {106, 100},
     2,
     8},
    {"burst", {"effects/pond/yieldEggRadialAnimation"}, WATER, {440, 400}, 1, 8},
    {"rays", {"effects/screens/RayEffects"}, PANEL, {440, 400}, 1, 4},
    {"ascension", {"effects/pond/ascend"}, WATER, {570, 760}, 0.5, 12},
};

// Knows two layouts. A "skeleton.json" stands for the folder it lies in, while "biteSkeleton.json"
// gives its path without the ending, ".../bite", which is a prefix and need not exist as a file.
// The comparison minds capitals, so a file matches one layout only.
std::vector<core::Path> puppetsUnder(const core::Path& folder)
{
    constexpr std::string_view WARP_ENDING = "Skeleton.json";
    std::vector<core::Path> sources;
    for (const core::Path& file : filesUnder(folder)) {
        if (file.filename() == "skeleton.json")
            sources.push_back(file.parent_path());
        else if (const std::string name = file; name.ends_with(WARP_ENDING))
            sources.emplace_back(name.substr(0, name.size() - WARP_ENDING.size()));
    }
    return sources;
}

void addFrames(ContactSheet& sheet, const Film& film, const std::string& name, const Puppet& puppet)
{
    const double width = film.view.width * film.zoom;
    const double height = film.view.height * film.zoom;
    for (const auto& motion : puppet.motions()) {
        for (int frame = 0; frame < film.frames; ++frame) {
            // Takes the middle of each of the equal parts of the motion: with 6 frames from 0.083
            // to 0.917. The start and the end, which look alike in a loop, are both avoided.
            const double phase = (frame + 0.5) / film.frames;
            Image canvas(static_cast<int>(width), static_cast<int>(height), film.background);
            // Scales by the zoom and puts the puppet's origin in the middle of the canvas.
            puppet.draw(canvas, {film.zoom, 0, 0, film.zoom, width / 2, height / 2}, motion.name, phase);
            // The first frame carries the puppet's name, the second the motion's, and the rest
            // their time: the third of 6 in a motion of 1.2 seconds reads "0.50 s".
            const std::string caption = frame == 1 ? motion.name : fmt::format("{:.2f} s", phase * motion.seconds);
            sheet.add(frame == 0 ? name : caption, std::move(canvas));
        }
    }
}

Image shoot(const Film& film, const core::Path& art)
{
    const SvgReader reader(art);
    ContactSheet sheet(film.background, 1840);
    // The loaded puppet is a temporary that lives until addFrames has returned, so nothing may
    // keep a reference to it.
    for (const std::string& folder : film.folders)
        for (const core::Path& source : puppetsUnder(art / folder))
            addFrames(sheet, film, source.filename(), *Puppet::load(reader, source, 2));
    return sheet.render();
}

void planArmatures(Plan& plan)
{
    const core::Path art = plan.art();
    // These jobs make nothing: a skeleton that the game could not play fails the bake instead.
    for (const char* folder : {"prey", "effects"})
        plan.add(fmt::format("art/{}#skeletons", folder), hashOfFolder(art / folder), [=](Output&) {
            const SvgReader reader(art);
            // The result is dropped, since loading alone is the check.
            for (const core::Path& source : puppetsUnder(art / folder))
                Puppet::load(reader, source, 1);
        });
    // The lambda copies the film and the path, so the job does not depend on this function's
    // variables when it runs.
    for (const Film& film : FILMS)
        plan.addSheet("armatures/" + film.name, [=](const core::Path&) { return shoot(film, art); });
    planPreyIcons(plan);
}

const Topic ARMATURES("armatures", planArmatures);

} // namespace
} // namespace bake
