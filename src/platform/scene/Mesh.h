#pragma once

#include "platform/scene/GpuName.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

// What a custom-drawn object needs beside `Painter::drawMesh`.

namespace scene {

/// A GLSL ES 1.00 program, usually a constant. It is compiled under its name when it is first drawn with, and again
/// after a lost context. Its output must be premultiplied, and it gets those of these uniforms that it declares:
///
///     mat4 uMatrix         from the object's units to clip space
///     float uAlpha         the inherited alpha
///     sampler2D uTexture   the whole sheet; see `Texture::toSheet`
///     vec4 uConstants[n]   the caller's own numbers
struct Shader {
    std::string_view name;
    /// The vertex shader's names for the fields of a vertex, in order.
    std::array<const char*, 4> attributes;
    std::string_view vertexSource;
    /// The default precision is set ahead of it.
    std::string_view fragmentSource;
};

/// The usual fragment stage, for a vertex stage that hands on `vUv` and `vColour`.
inline constexpr std::string_view TINTED_TEXTURE_FRAGMENT = R"(
    uniform sampler2D uTexture;
    varying vec2 vUv;
    varying vec4 vColour;
    void main() { gl_FragColor = texture2D(uTexture, vUv) * vColour; })";

/// Triangles that stay on the GPU, owned by the object that draws them. They are uploaded once for each context.
class Mesh final {
public:
    /// A vertex is a run of floats, made of fields of the given sizes. Throws when an index names no vertex.
    Mesh(std::vector<int> fieldSizes, std::vector<float> vertices, std::vector<std::uint16_t> indices);

private:
    friend class Renderer;

    /// With the program in use.
    void draw();

    std::vector<int> _fieldSizes;
    int _floatsPerVertex;
    std::vector<float> _vertices;
    std::vector<std::uint16_t> _indices;
    GpuName _vertexBuffer;
    GpuName _indexBuffer;
};

} // namespace scene
