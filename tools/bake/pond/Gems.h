#pragma once

#include <string>

namespace bake::pond {

/// An SVG family of the six gems, each of its own cut and colour, with a flat table for a symbol to lie on.
std::string gemFamily();

} // namespace bake::pond
