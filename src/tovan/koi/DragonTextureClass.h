#pragma once

#include "platform/core/Object.h"
#include "platform/scene/Colour.h"
#include "platform/scene/RenderTexture.h"

#include <array>

namespace tovan {

/// A dragon's skin, composed on the GPU and owned by whoever shows it. It keeps its sources, and draws itself again
/// after a lost context until it is disposed.
class DragonTextureClass final : public scene::RenderTexture, public core::Object {
public:
    /// Throws when a texture is missing.
    DragonTextureClass(scene::Colour baseColour, scene::TexturePtr pattern, scene::Colour spotColour,
                       const scene::TexturePtr& overlay, const scene::TexturePtr& base);

private:
    struct Layer {
        scene::TexturePtr texture;
        scene::Colour tint;
    };

    void Draw();

    std::array<Layer, 3> _layers;
};

} // namespace tovan
