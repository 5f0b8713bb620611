#pragma once

#include "platform/core/Object.h"
#include "platform/scene/Texture.h"

namespace tovan {

/// What the pond leaves in `RewardContext::ascension` for the rewards pop-up, which disposes the cutscene.
struct AscensionContext {
    scene::TexturePtr dragonTexture;
    std::shared_ptr<core::Object> cutscene;
    int patternIndex = 0;
    bool isRare = false;
};

} // namespace tovan
