#pragma once

#include "platform/host/Bitmap.h"
#include "tovan/koi/DragonTextureClass.h"

namespace tovan {

/// Composes dragons: as a texture to show, and as a picture to share. The caller loads the on-demand pictures first:
/// `PatternName`, `OVERLAY_NAME` and `MASK_NAME`. A missing one throws.
class DragonSkinTextureCreator final {
public:
    static constexpr const char* OVERLAY_NAME = "dragonSkinOverlay";
    static constexpr const char* MASK_NAME = "dragonSkinMask";
    static std::string PatternName(int patternIndex);
    /// All three.
    static std::array<std::string, 3> SourceNames(int pattern)
    {
        return {MASK_NAME, OVERLAY_NAME, PatternName(pattern)};
    }

    DragonSkinTextureCreator() = delete;

    /// The base texture is the mask.
    static std::shared_ptr<DragonTextureClass>
    createDragonRenderTexture(scene::Colour baseColour, scene::TexturePtr pattern, scene::Colour spotColour,
                              const scene::TexturePtr& overlay, const scene::TexturePtr& base);
    /// The dragon alone, on a transparent ground.
    static host::Bitmap CreateDragonBitmapData(scene::Colour baseColour, const host::Bitmap& pattern,
                                               scene::Colour spotColour, const host::Bitmap& overlay,
                                               host::Bitmap mask);
    /// The dragon on a glow, with the game's logo. The picture is the same whether or not it has just ascended.
    static host::Bitmap GetShareableDragonBitmapData(int patternIndex, int baseColourIndex, int spotColourIndex,
                                                     bool ascended, bool square);
};

} // namespace tovan
