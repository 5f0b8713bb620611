#include "tovan/screens/koi/KoiSharePicture.h"

#include "lib/platforms/DeviceDetailsClass.h"
#include "platform/host/Canvas.h"
#include "platform/scene/Stage.h"
#include "tovan/koi/FishClass.h"
#include "tovan/koi/SharePictures.h"

#include <numbers>

namespace tovan {

namespace {

constexpr double SLANT = 3 * std::numbers::pi / 4;
// Of the koi's size.
constexpr double WIDTH_WITH_MARGIN = 1.06, HEIGHT_WITH_MARGIN = 1.12;

/// The koi alone, lying along the x axis, with its origin a head's length from the left edge and at half the height.
host::Bitmap RenderFishToBitmapData(FishClass& koi, double scale)
{
    // A koi that is bent reaches further to one side of its origin than to the other.
    const core::Rect body = koi.boundsThrough({});
    const double half = HEIGHT_WITH_MARGIN * std::max(-body.y, body.bottom());
    const double length = WIDTH_WITH_MARGIN * (koi.HeadLength() + body.right());
    return scene::Stage::current().takePicture(koi, scale, core::Rect{-koi.HeadLength(), -half, length, 2 * half});
}

} // namespace

host::Bitmap CreateFishShareBitmapData(FishClass& koi)
{
    const double scale = lib::DeviceDetailsClass::Obj->ContentScaleFactor();
    const host::Bitmap body = RenderFishToBitmapData(koi, scale);
    host::Bitmap picture = *SharePictures::Picture("KoiShareBackground");
    const core::Point middle = picture.rect().centre();
    {
        host::Canvas canvas(picture);
        canvas.setTransform(core::Matrix::rotation(SLANT).then(core::Matrix::translation(middle.x, middle.y)));
        canvas.drawBitmap(body, core::Matrix::translation(-koi.HeadLength() * scale, -body.height() / 2.0));
    }
    SharePictures::AddLogo(picture);
    return picture;
}

} // namespace tovan
