#pragma once

#include "platform/scene/Texture.h"

namespace tovan {

/// Which of the theme's two sets of prey icons.
enum class PreyIconSet { HeaderHint, Recipe };

/// Null when the theme has none for that kind of prey.
scene::TexturePtr PreyIcon(PreyIconSet set, int preyId);
/// The first that the theme has, from that kind of prey on.
scene::TexturePtr AnyPreyIcon(PreyIconSet set, int firstPreyId);

} // namespace tovan
