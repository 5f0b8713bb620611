#pragma once

#include "bake/engine/Svg.h"

#include <map>

namespace bake {

/// Turns SVG files into self-contained pictures, copying into each just the shared definitions that it refers to.
/// Whoever plans jobs makes one. Its errors name the file.
class SvgReader final {
public:
    /// Reads the shared definitions in `art`/defs.
    explicit SvgReader(const core::Path& art);

    /// The file's picture, named after the file, or all the pictures of a family.
    std::vector<Svg> read(const core::Path& file) const;
    /// The same for a document made by code; `file` gives the name.
    std::vector<Svg> parse(const std::string& text, const core::Path& file) const;

private:
    /// The text of each element that has an id.
    std::map<std::string, std::string> _shared;
};

} // namespace bake
