/*
 * Stacks three tinted textures in one render texture of the pattern's size: the base at the
 * bottom, the pattern over it, the overlay untinted on top. The constructor stores the layers and
 * draws them once, and the same Draw then answers each restore of the textures.
 */
#include "tovan/koi/DragonTextureClass.h"

#include "platform/scene/Image.h"
#include "platform/scene/Sprite.h"
#include "tovan/shell/AssetManagerClass.h"

#include <stdexcept>

namespace tovan {

namespace {

const scene::TexturePtr& Required(const scene::TexturePtr& texture)
{
    // A throw as the other operand keeps the result an lvalue, so the reference is to the caller's
    // pointer and not to a temporary.
    return texture ? texture : throw std::invalid_argument("A texture of the dragon's skin is missing");
}

} // namespace

DragonTextureClass::DragonTextureClass(scene::Colour baseColour, scene::TexturePtr pattern, scene::Colour spotColour,
                                       const scene::TexturePtr& overlay, const scene::TexturePtr& base)
    : RenderTexture(Required(pattern)->size(), Required(pattern)->scale()),
      _layers{{{Required(base), baseColour}, {pattern, spotColour}, {Required(overlay), scene::WHITE}}}
{
    Draw();
    AssetManagerClass::Obj->AddAssetManagerEventListener(scene::Assets::TEXTURES_RESTORED, *this,
                                                         &DragonTextureClass::Draw);
}

void DragonTextureClass::Draw()
{
    const auto stack = scene::make<scene::Sprite>();
    for (const Layer& layer : _layers)
        stack->addChild(scene::make<scene::Image>(layer.texture))->setColour(layer.tint);
    // A redraw goes into the same target, so the earlier picture has to go first.
    clear();
    draw(*stack);
}

} // namespace tovan
