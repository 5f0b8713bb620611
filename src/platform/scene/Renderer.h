#pragma once

#include "platform/scene/Painter.h"
#include "platform/scene/Program.h"

#include <map>
#include <string>

namespace host {
class Bitmap;
}

namespace scene {

class TextureSheet;

/// Gathers what painters draw into as few GL calls as their order allows. The stage owns it. Its buffers grow to the
/// largest batch and are then reused, so a steady frame allocates nothing.
class Renderer final {
public:
    struct Vertex {
        /// In the target's pixels.
        float x;
        float y;
        float u;
        float v;
        /// Premultiplied RGBA.
        std::array<std::uint8_t, 4> colour;
    };

    /// What must be the same for triangles to share a draw call.
    struct Style {
        const Shader* shader = nullptr;
        TextureSheet* sheet = nullptr;
        TextureSheet* map = nullptr;
        core::Rect clip;
        BlendMode blendMode = BlendMode::Normal;
        /// Nothing shows through, so blending can be skipped.
        bool opaque = false;
        std::array<float, 12> constants{};

        bool operator==(const Style&) const = default;
    };

private:
    struct Target {
        /// x, y, width and height, as GL counts them.
        std::array<int, 4> viewport{};
        /// GL's rows run upwards on the screen; in a texture they run as a bitmap's do.
        bool isScreen = true;
    };

public:
    /// Directs drawing at a sheet, or at the bound screen, for a scope. Passes may nest.
    class Pass final {
    public:
        Pass(Renderer& renderer, TextureSheet* sheet);
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        /// Drops what has not been finished, since an exception may be on its way.
        ~Pass();

        void clear(Colour colour, float alpha);
        void finish() { _renderer.finishBatch(); }
        host::Bitmap read();

    private:
        Renderer& _renderer;
        Target _outerTarget;
        int _outerFramebuffer = 0;
    };

    core::Rect targetRect() const;
    /// How many draw calls there have been.
    unsigned drawCalls() const { return _drawCalls; }

    /// Adds triangles to the batch. The caller fills in their vertices, from which the indices count.
    std::span<Vertex> add(const Style& style, std::size_t vertexCount, std::span<const std::uint16_t> indices);
    void drawMesh(Mesh& mesh, const Style& style, const Painter& painter, std::span<const float> constants);
    void finishBatch();

private:
    void apply(const Style& style, const core::Matrix& toTarget, double alpha, std::span<const float> constants);
    void applyClip(const core::Rect& clip) const;
    const Program& program(const Shader& shader);
    void dropBatch();

    Target _target;
    Style _style;
    /// The style's sheet and map, which their textures need not outlive.
    std::array<std::shared_ptr<TextureSheet>, 2> _heldSheets;
    std::vector<Vertex> _vertices;
    std::vector<std::uint16_t> _indices;
    std::map<std::string, Program, std::less<>> _programs;
    unsigned _drawCalls = 0;
};

} // namespace scene
