#pragma once

#include "bake/engine/Plan.h"

namespace bake::pond {

/// Contact sheets of what the pond's code draws, and two screenfuls of pond layered as the game layers them.
void planSheets(Plan& plan);

} // namespace bake::pond
