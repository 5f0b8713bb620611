/*
 * Builds the crafting sheet's pictures out of texture layers. The three factories choose the
 * textures for a prey, a gem or a portal and pass them to one constructor, which stacks them as
 * images centred on the view's origin. Pulse then works on the scale of the whole stack.
 */
#include "tovan/hud/RecipeItemView.h"

#include "platform/scene/Tween.h"
#include "tovan/hud/PreyIcon.h"
#include "tovan/model/GemDataClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"

#include <fmt/format.h>

namespace tovan {

namespace {

constexpr double PORTAL_SIZE = 98;
constexpr double ITEM_PULSE_SCALE = 1.25;
constexpr double ITEM_PULSE_SECONDS = 0.5;

} // namespace

std::shared_ptr<RecipeItemView> RecipeItemView::Prey(int preyId)
{
    scene::TexturePtr icon = PreyIcon(PreyIconSet::Recipe, preyId);
    if (!icon)
        icon = AnyPreyIcon(PreyIconSet::Recipe, 2);
    // With no icon at all the error is reported, and if that returns, the view is still made, just
    // without a layer.
    if (!icon)
        GameClass::HandleError("Could not load any GetTaskEatPreyTexture for the PopupUnlockLevelClass");
    return scene::make<RecipeItemView>(std::vector{icon});
}

std::shared_ptr<RecipeItemView> RecipeItemView::Gem(int gemId)
{
    const AssetManagerClass& assets = *AssetManagerClass::Obj;
    return scene::make<RecipeItemView>(std::vector{assets.getTexture(GemDataClass::GemColourTextureNameFromID(gemId)),
                                                   assets.getTexture(GemDataClass::GemSymbolTextureNameFromID(gemId))});
}

std::shared_ptr<RecipeItemView> RecipeItemView::Portal(int level)
{
    auto view =
        scene::make<RecipeItemView>(std::vector{AssetManagerClass::Obj->getTexture(fmt::format("Symbol{}on", level))});
    // The layers are sized, not the view, because Pulse ends by setting the view's own scale to 1.
    for (const auto& layer : view->children())
        layer->setSize(PORTAL_SIZE, PORTAL_SIZE);
    return view;
}

RecipeItemView::RecipeItemView(const std::vector<scene::TexturePtr>& layers)
{
    setTouchable(false);
    // Layers are added in the given order, so a gem's symbol lies over its colour.
    for (const scene::TexturePtr& texture : layers)
        if (texture)
            addChild(scene::make<scene::Image>(texture))->alignPivot();
}

void RecipeItemView::Pulse()
{
    // Without this, a second pulse within half a second would leave two tweens working on the same
    // scale.
    scene::cancelTweens(*this);
    setScale(ITEM_PULSE_SCALE);
    scene::tween(*this, ITEM_PULSE_SECONDS).scale(1).ease(core::Easing::EaseOutBack);
}

} // namespace tovan
