#pragma once

#include "platform/scene/Image.h"

namespace tovan {

/// The net of light on the pond's floor: one screen-sized image that stays under the camera while its pattern stays in
/// the world. The pond owns it and steps it.
class WaterCausticClass final : public scene::Image {
public:
    WaterCausticClass(double width, double height);

    void ScreenResized(double width, double height);
    void FrameUpdate(core::Point cameraCentre);

private:
    std::vector<scene::TexturePtr> _frames;
    std::size_t _passes = 0;
    /// The texture coordinates with the camera at the pond's centre.
    core::Rect _span;
};

} // namespace tovan
