#pragma once

#include "platform/scene/DisplayObject.h"
#include "platform/scene/Mesh.h"
#include "platform/scene/Texture.h"

namespace tovan {

/// The depth of the water: a square veil over whatever lies on the bottom, which the pond keeps under the camera. Its
/// haze and its picture are mixed in one pass, since it covers every pixel.
class FloorTexturedClass final : public scene::DisplayObject {
public:
    FloorTexturedClass(double width, double height);

    void Resize(double width, double height) { setScale(std::max(width, height)); }
    core::Rect boundsThrough(const core::Matrix& matrix) const override;

private:
    void render(scene::Painter& painter) override;

    scene::TexturePtr _picture;
    scene::Mesh _square;
};

} // namespace tovan
