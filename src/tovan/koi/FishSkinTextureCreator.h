#pragma once

#include "platform/scene/Colour.h"
#include "platform/scene/Texture.h"

namespace tovan {

/// Composes the textures that koi bodies are drawn with. The mask's red channel is the body's outline. A missing
/// picture throws.
class FishSkinTextureCreator final {
public:
    using Picture = std::shared_ptr<const host::Bitmap>;

    FishSkinTextureCreator() = delete;

    /// The texture holds on to the pictures, so the shared ones are not decoded again while any koi is shown.
    static scene::TexturePtr createFishTexture(scene::Colour baseColour, const Picture& pattern,
                                               scene::Colour spotColour, const Picture& overlay, const Picture& mask);
    /// All silhouettes share one texture: while anybody holds it, the arguments are not looked at.
    static scene::TexturePtr createSilhouetteFishTexture(scene::Colour colour, const Picture& mask);
};

} // namespace tovan
