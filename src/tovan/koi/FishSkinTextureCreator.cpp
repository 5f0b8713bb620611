/*
 * Composes a koi's skin through a recipe that the texture keeps. A silhouette takes the same path,
 * with the mask as its own pattern and an empty overlay.
 */
#include "tovan/koi/FishSkinTextureCreator.h"

#include "tovan/koi/SkinLayers.h"

#include <stdexcept>

namespace tovan {

scene::TexturePtr FishSkinTextureCreator::createFishTexture(scene::Colour baseColour, const Picture& pattern,
                                                            scene::Colour spotColour, const Picture& overlay,
                                                            const Picture& mask)
{
    if (!pattern || !overlay || !mask)
        throw std::invalid_argument("A picture of the koi's skin is missing");
    // Capturing by value lets the recipe outlive the caller's pointers.
    return scene::Texture::fromRecipe([=] {
        return ComposeSkin({baseColour, *pattern, spotColour, *overlay}, *mask, host::Channel::Red);
    });
}

scene::TexturePtr FishSkinTextureCreator::createSilhouetteFishTexture(scene::Colour colour, const Picture& mask)
{
    // The weak pointer lets the texture go with its last user. While one lives, later calls share
    // it whatever they pass.
    static std::weak_ptr<scene::Texture> shared;
    scene::TexturePtr texture = shared.lock();
    if (!texture)
        shared = texture = createFishTexture(colour, mask, colour, std::make_shared<host::Bitmap>(), mask);
    return texture;
}

} // namespace tovan
