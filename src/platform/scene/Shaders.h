#pragma once

#include "platform/scene/Mesh.h"

// The programs that batches are drawn with. Filling pixels is what a frame costs, so each does the least it can.

namespace scene::shaders {

inline constexpr std::array<const char*, 4> ATTRIBUTES{"aPosition", "aUv", "aColour"};

inline constexpr std::string_view VERTEX = R"(
    uniform mat4 uMatrix;
    attribute vec4 aPosition;
    attribute vec2 aUv;
    attribute vec4 aColour;
    varying vec2 vUv;
    varying vec4 vColour;
    void main() {
        gl_Position = uMatrix * aPosition;
        vUv = aUv;
        vColour = aColour;
    })";

inline constexpr Shader PLAIN{"scene.plain", ATTRIBUTES, VERTEX, R"(
    varying vec4 vColour;
    void main() { gl_FragColor = vColour; })"};

inline constexpr Shader TEXTURED{"scene.textured", ATTRIBUTES, VERTEX, TINTED_TEXTURE_FRAGMENT};

/// The first constant is the brightness.
inline constexpr Shader BRIGHTENED{"scene.brightened", ATTRIBUTES, VERTEX, R"(
    uniform sampler2D uTexture;
    uniform vec4 uConstants[1];
    varying vec2 vUv;
    varying vec4 vColour;
    void main() {
        vec4 colour = texture2D(uTexture, vUv) * vColour;
        gl_FragColor = vec4(clamp(colour.rgb + uConstants[0].x * colour.a, 0.0, colour.a), colour.a);
    })"};

/// Coordinates run from 0 to 1 across the image. The constants are the image's rectangle in its sheet, its rectangle
/// in the map's sheet, and the strength.
inline constexpr Shader DISPLACED{"scene.displaced", ATTRIBUTES, VERTEX, R"(
    uniform sampler2D uTexture;
    uniform sampler2D uMap;
    uniform vec4 uConstants[3];
    varying vec2 vUv;
    varying vec4 vColour;
    void main() {
        float push = texture2D(uMap, uConstants[1].xy + vUv * uConstants[1].zw).r - 0.5;
        vec2 uv = vUv + push * uConstants[2].xy;
        vec2 inside = step(0.0, uv) * step(uv, vec2(1.0));
        gl_FragColor = texture2D(uTexture, uConstants[0].xy + uv * uConstants[0].zw) * vColour * inside.x * inside.y;
    })"};

} // namespace scene::shaders
