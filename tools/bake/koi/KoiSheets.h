#pragma once

#include "bake/engine/Plan.h"

namespace bake::koi {

/// Contact sheets of koi and dragons, put together from the baked pictures the way the game does it.
void planSheets(Plan& plan);

} // namespace bake::koi
