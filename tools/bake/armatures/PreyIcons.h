#pragma once

#include "bake/engine/Plan.h"

namespace bake {

/// A header icon and a recipe icon for each kind in art/prey/icons/icons.json: the creature itself, posed in a small
/// pool.
void planPreyIcons(Plan& plan);

} // namespace bake
