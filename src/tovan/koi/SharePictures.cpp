#include "tovan/koi/SharePictures.h"

#include "platform/host/Canvas.h"
#include "tovan/shell/AssetManagerClass.h"

#include <stdexcept>

namespace tovan::SharePictures {

namespace {

/// From the logo's top left corner to the picture's bottom right, in logo sizes.
constexpr double LOGO_INSET = 1.25;

} // namespace

std::shared_ptr<const host::Bitmap> Picture(const std::string& name)
{
    auto picture = AssetManagerClass::Obj->getBitmap(name);
    return picture ? picture : throw std::runtime_error("The picture " + name + " is not loaded");
}

void AddLogo(host::Bitmap& picture)
{
    const auto logo = Picture("vessaLogo");
    host::Canvas(picture).drawBitmap(*logo, core::Matrix::translation(picture.width() - LOGO_INSET * logo->width(),
                                                                      picture.height() - LOGO_INSET * logo->height()));
}

} // namespace tovan::SharePictures
