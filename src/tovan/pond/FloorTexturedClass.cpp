/*
 * Draws a translucent picture on a unit square centred on the origin, whose scale, the larger of
 * width and height, is its side length.
 */
#include "tovan/pond/FloorTexturedClass.h"

#include "platform/scene/Painter.h"
#include "tovan/shell/AssetManagerClass.h"

namespace tovan {

namespace {

/// The picture at alpha 0.75 over a haze of 0x8AA6B0 at alpha 0.4.
constexpr scene::Shader SHADER{"pond.floor",
                               {"aPosition"},
                               R"(
    uniform mat4 uMatrix;
    attribute vec4 aPosition;
    varying vec2 vUv;
    void main() {
        gl_Position = uMatrix * aPosition;
        vUv = aPosition.xy + 0.5;
    })",
                               R"(
    uniform sampler2D uTexture;
    varying vec2 vUv;
    const vec4 HAZE = vec4(138.0, 166.0, 176.0, 255.0) / 255.0 * 0.4;
    void main() {
        vec4 picture = texture2D(uTexture, vUv) * 0.75;
        gl_FragColor = picture + HAZE * (1.0 - picture.a);
    })"};

} // namespace

FloorTexturedClass::FloorTexturedClass(double width, double height)
    : _picture(AssetManagerClass::Obj->getTexture("FloorCircle")),
      _square({2}, {-0.5F, -0.5F, 0.5F, -0.5F, -0.5F, 0.5F, 0.5F, 0.5F}, {0, 1, 2, 1, 3, 2})
{
    setName("FloorCircle");
    Resize(width, height);
}

core::Rect FloorTexturedClass::boundsThrough(const core::Matrix& matrix) const
{
    // The same unit square as the mesh's corners; a change to one must be made to the other, or
    // the bounds no longer match what is drawn.
    return matrix.boundsOf({-0.5, -0.5, 1, 1});
}

void FloorTexturedClass::render(scene::Painter& painter)
{
    // Where the picture is opaque, the mix comes out at alpha 0.75 + 0.4 * 0.25 = 0.85.
    painter.drawMesh(_square, SHADER, _picture.get());
}

} // namespace tovan
