#pragma once

#include "platform/core/Geometry.h"
#include "platform/scene/Colour.h"

#include <span>

namespace scene {

class DisplayObject;
class Mesh;
class Renderer;
class Texture;
struct Displacement;
struct Shader;

/// What a display object draws with: it carries the transform, alpha, blending and clipping inherited down the tree.
/// Lengths are in the units of the object being drawn. Things appear in the order they are drawn, and neighbours that
/// share a texture sheet go to the GPU together. A painter lives on the stack for one `render` call.
class Painter final {
public:
    /// For the top of a tree. The matrix leads to the pixels of the renderer's target.
    Painter(Renderer& renderer, const core::Matrix& matrix);

    /// Draws an object with its look, placed by its own transform or by the given one.
    void draw(DisplayObject& object) const;
    void draw(DisplayObject& object, const core::Matrix& placement) const;
    /// Draws only what the object holds, ignoring its placement, alpha and visibility.
    void drawContent(DisplayObject& object) const;

    /// A painter like this one that...
    Painter clippedTo(const core::Rect& rect) const;
    Painter placed(const core::Matrix& placement) const;
    Painter faded(double alpha) const;
    Painter blended(BlendMode mode) const;

    void fill(const core::Rect& rect, Colour colour) const;
    /// `uv` is the part of the texture to show, (0, 0, 1, 1) being all of it.
    void drawImage(const Texture& texture, const core::Rect& rect, const core::Rect& uv = {0, 0, 1, 1},
                   Colour tint = WHITE) const;
    void drawDisplaced(const Texture& texture, core::Size size, const Displacement& displacement, Colour tint) const;
    /// Every index must name a position, and every position have a texture coordinate.
    void drawTriangles(const Texture& texture, std::span<const core::Point> positions, std::span<const core::Point> uvs,
                       std::span<const std::uint16_t> indices, Colour tint = WHITE) const;
    /// One draw call with a shader of the caller's; see `Shader` for what it is given.
    void drawMesh(Mesh& mesh, const Shader& shader, const Texture* texture = nullptr,
                  std::span<const float> constants = {}) const;
    /// Sends the pending batch to the GPU. The order of drawing never depends on it.
    void finishBatch() const;

    /// Whether any of the rectangle would be seen.
    bool shows(const core::Rect& rect) const { return _matrix.boundsOf(rect).intersects(_clip); }
    /// From the object's units to the target's pixels.
    const core::Matrix& matrix() const { return _matrix; }
    double alpha() const { return _alpha; }

private:
    void drawQuad(const Texture* texture, const core::Rect& rect, const core::Rect& uv, Colour tint) const;

    Renderer* _renderer;
    core::Matrix _matrix;
    /// In whole pixels of the target.
    core::Rect _clip;
    double _alpha = 1;
    double _brightness = 0;
    BlendMode _blendMode = BlendMode::Normal;
};

} // namespace scene
