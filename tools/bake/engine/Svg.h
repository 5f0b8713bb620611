#pragma once

#include "bake/engine/Image.h"

namespace bake {

/// One picture as a self-contained SVG document, whose width and height are its size in units.
struct Svg {
    std::string name;
    std::string text;
    int width = 0;
    int height = 0;

    Image render(int scale) const;
};

} // namespace bake
