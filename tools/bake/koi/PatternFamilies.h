#pragma once

#include "bake/koi/Fields.h"

#include <functional>

namespace bake::koi {

/// The pattern of a number that has no drawing, as a function of skin space that is positive inside the spots.
/// Throws for any other number.
std::function<double(Point)> generatedPattern(int index);

} // namespace bake::koi
