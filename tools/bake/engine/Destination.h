#pragma once

#include "platform/core/Files.h"

#include <array>

namespace bake {

/// The pixels to a unit at which pictures are baked.
inline constexpr std::array SCALES = {1, 2};

/// Where pictures go: into an atlas, or each into a file of its own.
class Destination {
public:
    /// Holds a folder for each atlas, with the pictures that it is packed from.
    static constexpr std::string_view ATLAS_SOURCES = ".bake/atlases/";

    static Destination atlas(const std::string& name) { return Destination(std::string(ATLAS_SOURCES) + name); }
    /// An asset folder that has a subfolder for each scale, such as "textures".
    static Destination folder(std::string name) { return Destination(std::move(name)); }
    /// An asset folder that has one file for all scales, such as "particles". It gets the 1x picture.
    static Destination unscaledFolder(std::string name) { return Destination(std::move(name), false); }

    bool takes(int scale) const { return _isScaled || scale == 1; }

    /// Relative to the assets folder.
    core::Path folderAt(int scale) const { return _isScaled ? _folder / (std::to_string(scale) + "x") : _folder; }
    core::Path fileOf(const std::string& picture, int scale) const { return folderAt(scale) / (picture + ".png"); }

private:
    explicit Destination(core::Path folder, bool isScaled = true) : _folder(std::move(folder)), _isScaled(isScaled) {}

    core::Path _folder;
    bool _isScaled;
};

} // namespace bake
