#include "tovan/shell/LaunchImage.h"

#include "platform/core/Text.h"
#include "platform/host/Device.h"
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

    const core::Size stage = scene::Stage::current().stageSize();
    setTexture(scene::Texture::fromFile(file));
    setScale(stage.height / texture()->height());
    setX((stage.width - width()) / 2);
}

} // namespace tovan
