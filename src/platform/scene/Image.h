#pragma once

#include "platform/scene/Quad.h"
#include "platform/scene/Texture.h"

namespace scene {

/// Warps an image like a view through water. The map lies over the image; where its red is r, from 0 to 1, the image is
/// read (r - 0.5) x strength further right and down. Lengths are in the map's units.
struct Displacement {
    TexturePtr map;
    /// Where the map's top left corner lies, from the image's.
    core::Point offset;
    double strength = 0;
    /// Map units to one of the image's own: the scale the image is shown at, for a map measured on the stage.
    double imageScale = 1;
};

/// A quad that shows a texture, tinted by its colour. Without a texture it shows nothing.
class Image : public Quad {
public:
    explicit Image(TexturePtr texture = nullptr);

    const TexturePtr& texture() const { return _texture; }
    /// The image's own size becomes the texture's; its scale and pivot stay.
    void setTexture(TexturePtr texture);

    /// The part of the texture that is stretched over the image; the whole of it is (0, 0, 1, 1).
    const core::Rect& textureCoordinates() const { return _uv; }
    void setTextureCoordinates(const core::Rect& uv) { _uv = uv; }

    const std::optional<Displacement>& displacement() const { return _displacement; }
    void setDisplacement(std::optional<Displacement> displacement) { _displacement = std::move(displacement); }

protected:
    void render(Painter& painter) override;

private:
    TexturePtr _texture;
    core::Rect _uv{0, 0, 1, 1};
    std::optional<Displacement> _displacement;
};

} // namespace scene
