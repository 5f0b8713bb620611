#pragma once

#include "platform/scene/Stage.h"
#include "platform/scene/Texture.h"
#include "support/OffscreenDevice.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace support {

/// An offscreen device with a stage on it, whose units are pixels until the test sets its size.
struct OffscreenStage : OffscreenDevice {
    using OffscreenDevice::OffscreenDevice;

    template <class T, class... Args>
    std::shared_ptr<T> show(Args&&... args)
    {
        return stage->addChild(scene::make<T>(std::forward<Args>(args)...));
    }

    std::shared_ptr<scene::Stage> stage = scene::make<scene::Stage>();
};

inline scene::TexturePtr plainTexture(int width, int height, host::Colour colour = {scene::WHITE})
{
    return scene::Texture::fromBitmap(host::Bitmap(width, height, colour));
}

/// Whether the pixel's premultiplied colour is 0xRRGGBB, give or take the GPU's rounding.
inline testing::AssertionResult hasColour(const host::Bitmap& picture, int x, int y, scene::Colour colour)
{
    constexpr int TOLERANCE = 2;
    const host::Pixel found = picture.pixel(x, y);
    const host::Pixel wanted = host::Pixel::of({colour});
    if (std::max({std::abs(found.r - wanted.r), std::abs(found.g - wanted.g), std::abs(found.b - wanted.b)}) <=
        TOLERANCE)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}) is {:02X}{:02X}{:02X}, not {:06X}", x, y, found.r,
                                                      found.g, found.b, colour);
}

} // namespace support
