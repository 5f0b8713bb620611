#pragma once

#include "platform/scene/DisplayObject.h"
#include "platform/scene/Texture.h"

#include <span>

namespace scene {

/// Shows a texture through triangles that its owner supplies, as often as every frame. It is batched like an image.
class TriangleImage : public DisplayObject {
public:
    explicit TriangleImage(TexturePtr texture) : _texture(std::move(texture)) {}

    const TexturePtr& texture() const { return _texture; }
    void setTexture(TexturePtr texture) { _texture = std::move(texture); }
    Colour colour() const { return _colour; }
    void setColour(Colour colour) { _colour = colour; }

    /// Copies the lists: a texture coordinate for each position, three indices for each triangle. Throws when they do
    /// not fit together.
    void setTriangles(std::span<const core::Point> positions, std::span<const core::Point> textureCoordinates,
                      std::span<const std::uint16_t> indices);
    const std::vector<core::Point>& positions() const { return _positions; }
    /// For moving the corners in place.
    std::span<core::Point> editPositions() { return _positions; }
    const std::vector<core::Point>& textureCoordinates() const { return _uvs; }
    const std::vector<std::uint16_t>& indices() const { return _indices; }

    core::Rect boundsThrough(const core::Matrix& matrix) const override;

protected:
    void render(Painter& painter) override;

private:
    TexturePtr _texture;
    Colour _colour = WHITE;
    std::vector<core::Point> _positions;
    std::vector<core::Point> _uvs;
    std::vector<std::uint16_t> _indices;
};

} // namespace scene
