/*
 * Picks a launch picture by system and screen height, decodes it in the background and shows it
 * scaled to the height of the stage. The bitmap passes from the decoding task to Show, waits in
 * `_picture` and becomes a texture at the first render.
 */
#include "tovan/shell/LaunchImage.h"

#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "platform/host/ImageFile.h"
#include "platform/scene/Stage.h"

namespace tovan {

namespace {

struct Choice {
    int minHeight;
    int maxHeight;
    std::string_view file;
};

constexpr Choice IOS_CHOICES[] = {
    {0, 480, "Default.png"},
    {481, 960, "Default@2x.png"},
    {961, 1024, "Default-Portrait~ipad.png"},
    {1025, 1136, "Default-568h@2x.png"},
    {1137, 1334, "Default-375w-667h@2x.png"},
    {2001, 2001, "Default-375w-667h@2x.png"},
    {2208, 2208, "Default-414w-736h@3x.png"},
};

} // namespace

std::string_view LaunchImage::FileName(bool isIOS, int screenHeight)
{
    if (!isIOS)
        return screenHeight > 1536 ? "Default-Portrait@2x.png" : "Default-Portrait.png";
    for (const Choice& choice : IOS_CHOICES)
        if (screenHeight >= choice.minHeight && screenHeight <= choice.maxHeight)
            return choice.file;
    return "Default-Portrait@2x~ipad.png";
}

void LaunchImage::initialize()
{
    const host::Device& device = host::Device::current();
    const bool isIOS = core::contains(device.settings().profile.operatingSystem, "iPhone");
    const core::Path file =
        device.settings().assets / FileName(isIOS, static_cast<int>(device.screenResolution().height));
    if (!std::filesystem::exists(file))
        return;

    // Shared by the task and its completion, so that the bitmap outlives this function. The task
    // captures only this and the path, and does not touch the display object from its thread.
    const auto picture = std::make_shared<host::Bitmap>();
    const auto decode = [picture, file] {
        try {
            *picture = host::loadImage(file);
        } catch (const std::runtime_error&) {
            // A picture to bridge a moment is no reason to stop.
        }
    };
    core::Scheduler::current().runInBackground(decode,
                                               {*this, [this, picture, file] { Show(std::move(*picture), file); }});
}

void LaunchImage::Show(host::Bitmap picture, const core::Path& file)
{
    if (picture.isEmpty())
        return;
    const core::Size stage = scene::Stage::current().stageSize();
    setOwnSize({static_cast<double>(picture.width()), static_cast<double>(picture.height())});
    // The own size must be set first, as the scale is worked out from height(). A picture 1136
    // high on a stage of 568 gets 0.5.
    setScale(stage.height / height());
    setX((stage.width - width()) / 2);
    _picture = std::move(picture);
    _file = file;
}

void LaunchImage::render(scene::Painter& painter)
{
    // Only now: the loading screen often takes its place before it is drawn, and then uploading it would be wasted.
    if (!_picture.isEmpty())
        setTexture(
            scene::Texture::fromRecipe(std::exchange(_picture, {}), [file = _file] { return host::loadImage(file); }));
    Image::render(painter);
}

void LaunchImage::onDispose()
{
    _picture = {};
    Image::onDispose();
}

} // namespace tovan
