/*
 * Looks a picture up by name in the theme at the moment of the call, and cuts it into three or
 * nine slices if its middle is to stretch.
 */
#include "tovan/ui/Art.h"

#include "tovan/ui/TovanMobileTheme.h"

namespace tovan::art {

scene::TexturePtr Picture::Texture() const
{
    if (auto texture = TovanMobileTheme::Obj ? TovanMobileTheme::Obj->GetTexture(name) : nullptr)
        return texture;
    throw std::runtime_error("The theme has no picture " + std::string(name));
}

scene::SlicedTexture Slices::Texture() const
{
    // Goes through Picture, so a missing name throws here too.
    const Picture picture{name};
    return centre.height > 0 ? scene::SlicedTexture::nine(picture, centre)
                             : scene::SlicedTexture::horizontal(picture, centre.x, centre.width);
}

} // namespace tovan::art
