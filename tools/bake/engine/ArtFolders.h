#pragma once

#include "bake/engine/Plan.h"

namespace bake {

/// Plans the art that needs no code: the pictures, armatures and plain files of every folder under art/ that has or
/// inherits a bake.json, and a contact sheet of each. docs/art.md describes the folders.
void planArtFolders(Plan& plan);

} // namespace bake
