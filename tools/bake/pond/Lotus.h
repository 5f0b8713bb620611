#pragma once

#include <string>

namespace bake::pond {

/// Adds the frames of the opening lotus to the SVG document that holds its parts, making a family of it.
std::string withLotusFrames(std::string parts);

} // namespace bake::pond
