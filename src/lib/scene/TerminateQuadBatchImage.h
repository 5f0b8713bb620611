#pragma once

#include "platform/scene/Image.h"
#include "platform/scene/Painter.h"

namespace lib {

/// An image that ends the pending batch right after drawing itself, as the ground for something drawn by other means.
class TerminateQuadBatchImage final : public scene::Image {
public:
    using Image::Image;

private:
    void render(scene::Painter& painter) override
    {
        Image::render(painter);
        painter.finishBatch();
    }
};

} // namespace lib
