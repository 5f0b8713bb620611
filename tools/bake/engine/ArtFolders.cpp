/*
 * Turns the folder tree under art/ into bake jobs. One walk goes down from the top, handing each
 * folder its parent's settings, and plans each folder it visits either as an armature or entry by
 * entry. The walk itself only reads sources; rendering waits inside the planned functions, which
 * hold copies of what they need and so do not depend on the walk. The pictures found in a folder
 * also make its contact sheet.
 */
#include "bake/engine/ArtFolders.h"

#include "bake/engine/ContactSheet.h"
#include "bake/engine/SvgReader.h"
#include "platform/core/Json.h"

#include <optional>
#include <set>

namespace bake {
namespace {

constexpr const char* SETTINGS_FILE = "bake.json";
constexpr const char* SKELETON_FILE = "skeleton.json";

struct Settings {
    std::optional<Destination> pictures;
    std::optional<core::Path> copies;
    Colour background = Colour::hex(0x5897AA);
};

Settings readSettings(const core::Path& file)
{
    const core::Value json = core::parseJson(core::readFile(file), file.string());
    Settings settings;
    // The first three keys set the same field, so the last one read wins. An unknown key throws,
    // so a misspelt one cannot pass unnoticed.
    for (const auto& [key, value] : json.entries()) {
        if (key == "atlas")
            settings.pictures = Destination::atlas(value.toText());
        else if (key == "folder")
            settings.pictures = Destination::folder(value.toText());
        else if (key == "unscaledFolder")
            settings.pictures = Destination::unscaledFolder(value.toText());
        else if (key == "copy")
            settings.copies = value.toText();
        else if (key == "background" && value.toText().starts_with('#'))
            settings.background = Colour::hex(std::strtoul(value.toText().c_str() + 1, nullptr, 16));
        else
            throw std::runtime_error(file.string() + ": cannot make sense of " + key);
    }
    return settings;
}

/// Walks the folders under art/ and adds their jobs to a plan.
class FolderWalk final {
public:
    explicit FolderWalk(Plan& plan) : _plan(plan), _reader(plan.art()) {}

    void visit(const core::Path& folder, Settings settings)
    {
        // A folder's own file replaces the inherited settings whole: one that holds only copy
        // drops the parent's destination and background too.
        if (exists(folder / SETTINGS_FILE))
            settings = readSettings(folder / SETTINGS_FILE);
        // With no destination for pictures, skeleton.json is treated as an ordinary file.
        const bool isArmature = settings.pictures && exists(folder / SKELETON_FILE);
        std::vector<Svg> pictures =
            isArmature ? planArmature(folder, *settings.pictures) : planEntries(folder, settings);
        if (pictures.empty())
            return;
        _plan.addSheet(nameOf(folder), [pictures = std::move(pictures), settings](const core::Path&) {
            ContactSheet sheet(settings.background);
            for (const Svg& svg : pictures)
                sheet.add(svg.name, svg.render(2));
            return sheet.render();
        });
    }

private:
    std::string nameOf(const core::Path& path) const { return path.lexically_relative(_plan.root()); }

    std::vector<Svg> planEntries(const core::Path& folder, const Settings& settings)
    {
        std::vector<Svg> pictures;
        // The set sorts the entries, which a directory iterator returns in no fixed order, so that
        // jobs are planned in the same order on every run.
        for (const core::Path& entry : std::set<core::Path>(std::filesystem::directory_iterator(folder), {})) {
            if (is_directory(entry)) {
                visit(entry, settings);
            } else if (entry.extension() == ".svg" && settings.pictures) {
                for (const Svg& svg : _reader.read(entry))
                    planPicture(entry, pictures.emplace_back(svg), *settings.pictures);
            } else if (entry.filename() != SETTINGS_FILE && settings.copies) {
                // An SVG file also comes here when the settings name no destination for pictures.
                _plan.addCopy(entry, *settings.copies / entry.filename());
            }
        }
        return pictures;
    }

    void planPicture(const core::Path& file, const Svg& svg, const Destination& destination)
    {
        // The inputs join the destination and the SVG text, so they change when either does.
        _plan.add(nameOf(file) + "#" + svg.name, destination.folderAt(1).string() + svg.text, [=](Output& output) {
            output.picture(destination, svg.name, [&](int scale) { return svg.render(scale); });
        });
    }

    std::vector<Svg> planArmature(const core::Path& folder, const Destination& destination)
    {
        const std::string name = folder.filename();
        _plan.addCopy(folder / SKELETON_FILE, "skeletons/" + name + "Skeleton.json");

        std::vector<Svg> parts;
        std::string inputs = destination.folderAt(1);
        for (const core::Path& file : filesUnder(folder)) {
            if (file.extension() != ".svg")
                continue;
            for (Svg& part : _reader.read(file)) {
                // The same key that ArmaturePuppet finds a bone's part by: the folder within the
                // armature, then the part's own name.
                part.name = (file.lexically_relative(folder).parent_path() / part.name).generic_string();
                // Must come before the move below, which takes the part's strings away.
                inputs += part.name + part.text;
                parts.push_back(std::move(part));
            }
        }
        _plan.add(nameOf(folder), inputs, [=](Output& output) {
            output.armatureParts(destination, name, [&](int scale) {
                Pictures pictures;
                for (const Svg& part : parts) {
                    // Two SVG files in one folder can hold parts of the same name, since the
                    // file's name is not in the key.
                    if (!pictures.emplace(part.name, part.render(scale)).second)
                        throw std::runtime_error("two parts are named " + part.name);
                }
                return pictures;
            });
        });
        return parts;
    }

    Plan& _plan;
    SvgReader _reader;
};

} // namespace

void planArtFolders(Plan& plan)
{
    FolderWalk(plan).visit(plan.art(), {});
}

} // namespace bake
