/*
 * Builds a pond's rim once, as a mesh of concentric rings, and draws it with a colour at each
 * point. Each ring adds its distance to the radius so far, and neighbouring rings are joined by a
 * band of triangles across which colour and alpha blend. The bounds come from the sum of the same
 * distances.
 */
#include "tovan/pond/PondBoundaryClass.h"

#include "lib/utils/Vector2.h"
#include "platform/host/Colour.h"
#include "platform/scene/Painter.h"

#include <numeric>

namespace tovan {

namespace {

// Indices are 16 bits wide, so at this count a mesh can hold 655 rings.
constexpr int POINTS_PER_RING = 100;

/// Premultiplies in the vertex stage: Mesa's software renderer gets whole tiles wrong when the fragment stage does it.
constexpr scene::Shader RIM_SHADER{"Quadmore",
                                   {"aPosition", "aColour"},
                                   R"(
    uniform mat4 uMatrix;
    uniform float uAlpha;
    attribute vec4 aPosition;
    attribute vec4 aColour;
    varying vec4 vColour;
    void main() {
        gl_Position = uMatrix * aPosition;
        vColour = vec4(aColour.rgb, 1.0) * aColour.a * uAlpha;
    })",
                                   R"(
    varying vec4 vColour;
    void main() { gl_FragColor = vColour; })"};

scene::Mesh MakeMesh(std::span<const PondBoundaryClass::Ring> rings)
{
    std::vector<float> vertices;
    double radius = 0;
    for (const auto& ring : rings) {
        // Distances of 900, 50 and 20 give radii of 900, 950 and 970.
        radius += ring.distance;
        const host::Colour colour{ring.colour};
        for (int i = 0; i < POINTS_PER_RING; ++i) {
            const auto [x, y] = lib::Vector2::FromPolar(radius, i * lib::Common::TWO_PI / POINTS_PER_RING);
            for (const double field :
                 {x, y, colour.red() / 255.0, colour.green() / 255.0, colour.blue() / 255.0, ring.alpha})
                vertices.push_back(static_cast<float>(field));
        }
    }

    std::vector<std::uint16_t> indices;
    // Starts at the second ring, so the disc inside the first stays empty and fewer than two rings
    // give no triangles.
    for (int ring = 1; ring < std::ssize(rings); ++ring) {
        const int inner = (ring - 1) * POINTS_PER_RING;
        const int outer = ring * POINTS_PER_RING;
        for (int i = 0; i < POINTS_PER_RING; ++i) {
            // Wraps round to close the ring: in the first band, point 99 yields the triangles 99,
            // 199, 100 and 99, 100, 0.
            const int next = (i + 1) % POINTS_PER_RING;
            for (const int corner : {inner + i, outer + i, outer + next, inner + i, outer + next, inner + next})
                indices.push_back(static_cast<std::uint16_t>(corner));
        }
    }
    return {{2, 4}, std::move(vertices), std::move(indices)};
}

} // namespace

PondBoundaryClass::PondBoundaryClass(int pondIndex, std::span<const Ring> rings)
    : _pondIndex(pondIndex),
      _outerRadius(
          std::accumulate(rings.begin(), rings.end(), 0.0, [](double sum, Ring ring) { return sum + ring.distance; })),
      _mesh(MakeMesh(rings))
{
}

core::Rect PondBoundaryClass::boundsThrough(const core::Matrix& matrix) const
{
    // A square centred on the origin, with sides of twice the outer radius.
    return matrix.boundsOf(core::Rect{}.inflated(_outerRadius, _outerRadius));
}

void PondBoundaryClass::render(scene::Painter& painter)
{
    painter.drawMesh(_mesh, RIM_SHADER);
}

} // namespace tovan
