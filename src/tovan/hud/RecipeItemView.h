#pragma once

#include "platform/scene/Image.h"
#include "platform/scene/Sprite.h"

namespace tovan {

/// The picture of a prey, a gem or a portal on the crafting sheet, centred on its position. A layer whose texture is
/// missing is left out.
class RecipeItemView final : public scene::Sprite {
public:
    static std::shared_ptr<RecipeItemView> Prey(int preyId);
    /// The colour's base with the symbol on it.
    static std::shared_ptr<RecipeItemView> Gem(int gemId);
    static std::shared_ptr<RecipeItemView> Portal(int level);

    explicit RecipeItemView(const std::vector<scene::TexturePtr>& layers);

    void Pulse();
};

} // namespace tovan
