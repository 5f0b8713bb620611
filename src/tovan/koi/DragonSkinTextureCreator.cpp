/*
 * Composes a dragon's skin from a base colour, a pattern, a spot colour and an overlay. One path
 * passes textures on to a DragonTextureClass, the other works on bitmaps and yields a picture for
 * sharing. That second path first composes the dragon, then sets it on a glowing background with
 * margins and finally adds the logo.
 */
#include "tovan/koi/DragonSkinTextureCreator.h"

#include "lib/platforms/DeviceDetailsClass.h"
#include "platform/host/Canvas.h"
#include "tovan/koi/SharePictures.h"
#include "tovan/koi/SkinLayers.h"
#include "tovan/model/GeneticsClass.h"

#include <fmt/format.h>

namespace tovan {

using SharePictures::Picture;

namespace {

/// A disc of the overlay that shows whatever the mask says, in units.
constexpr core::Point DISC_CENTRE{119, 324};
constexpr double DISC_RADIUS = 33;

// Of the dragon's width.
constexpr double MARGINS = 0.2;
// From the left and top edges, in a picture that is not square.
constexpr double INSET = 0.08;
/// Of the picture's shorter side.
constexpr double GLOW_RADIUS = 0.7;
constexpr host::Colour GLOW{0x33CCF2};
constexpr host::Colour DEEP_BLUE{0x1B437F};

} // namespace

std::string DragonSkinTextureCreator::PatternName(int patternIndex)
{
    // Padded to two digits: 7 gives "dragonSkin07" and 12 gives "dragonSkin12".
    return fmt::format("dragonSkin{:02}", patternIndex);
}

std::shared_ptr<DragonTextureClass>
DragonSkinTextureCreator::createDragonRenderTexture(scene::Colour baseColour, scene::TexturePtr pattern,
                                                    scene::Colour spotColour, const scene::TexturePtr& overlay,
                                                    const scene::TexturePtr& base)
{
    return std::make_shared<DragonTextureClass>(baseColour, std::move(pattern), spotColour, overlay, base);
}

host::Bitmap DragonSkinTextureCreator::CreateDragonBitmapData(scene::Colour baseColour, const host::Bitmap& pattern,
                                                              scene::Colour spotColour, const host::Bitmap& overlay,
                                                              host::Bitmap mask)
{
    const double scale = lib::DeviceDetailsClass::Obj->ContentScaleFactor();
    // The disc is given in units but the bitmap is in pixels: at a content scale of 2 the centre
    // is (238, 648) and the radius 66. It must be drawn before ComposeSkin reads the mask.
    host::Canvas(mask).fillDisc(DISC_CENTRE * scale, DISC_RADIUS * scale, host::Colour{scene::WHITE});
    return ComposeSkin({baseColour, pattern, spotColour, overlay}, mask, host::Channel::Alpha);
}

host::Bitmap DragonSkinTextureCreator::GetShareableDragonBitmapData(int patternIndex, int baseColourIndex,
                                                                    int spotColourIndex, bool /*ascended*/, bool square)
{
    const host::Bitmap dragon = CreateDragonBitmapData(
        GeneticsClass::BASE_COLOURS.at(baseColourIndex), *Picture(PatternName(patternIndex)),
        GeneticsClass::SPOT_COLOURS.at(spotColourIndex), *Picture(OVERLAY_NAME), *Picture(MASK_NAME));

    // The margins are the total for two opposite sides. A dragon of 400 by 500 has margins of 80
    // and so a picture of 480 by 580, or 580 by 580 if square.
    const int margins = static_cast<int>(MARGINS * dragon.width());
    const int height = dragon.height() + margins;
    const int width = square ? height : dragon.width() + margins;
    // For that dragon the square picture centres it at (90, 40). The other puts it at (32, 32),
    // which leaves 48 free on the right and at the bottom.
    const core::Point corner = square ? core::Point{(width - dragon.width()) / 2.0, margins / 2.0}
                                      : core::Point{1, 1} * (INSET * dragon.width());

    host::Bitmap picture(width, height, DEEP_BLUE);
    {
        host::Canvas canvas(picture);
        // In the square example the radius is 0.7 * 580 = 406, just short of the corners at about
        // 410. The gradient ends in the colour the bitmap was filled with.
        canvas.fillRect(picture.rect(), host::RadialGradient{picture.rect().centre(),
                                                             GLOW_RADIUS * std::min(width, height),
                                                             {{20 / 255.0, GLOW}, {254 / 255.0, DEEP_BLUE}}});
        canvas.drawBitmap(dragon, core::Matrix::translation(corner.x, corner.y));
    }
    // Added once the canvas above has gone out of scope, and after the dragon has been drawn.
    SharePictures::AddLogo(picture);
    return picture;
}

} // namespace tovan
