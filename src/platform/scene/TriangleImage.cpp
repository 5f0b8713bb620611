/*
 * Stores a checked list of triangles and hands it to the painter, with bounds taken from its
 * points.
 */
#include "platform/scene/TriangleImage.h"

#include "platform/scene/Painter.h"

#include <stdexcept>

namespace scene {

void TriangleImage::setTriangles(std::span<const core::Point> positions,
                                 std::span<const core::Point> textureCoordinates,
                                 std::span<const std::uint16_t> indices)
{
    // With 4 positions the indices run from 0 to 3, and 6 of them make two triangles. The check
    // comes before any copying, so a refused call leaves the old lists as they were.
    if (positions.size() != textureCoordinates.size() || indices.size() % 3 != 0 ||
        std::ranges::any_of(indices, [&](std::size_t index) { return index >= positions.size(); }))
        throw std::invalid_argument("The positions, texture coordinates and indices do not make triangles");
    _positions.assign(positions.begin(), positions.end());
    _uvs.assign(textureCoordinates.begin(), textureCoordinates.end());
    _indices.assign(indices.begin(), indices.end());
}

core::Rect TriangleImage::boundsThrough(const core::Matrix& matrix) const
{
    // Positions that no index uses count too.
    return matrix.boundsOfPoints(_positions);
}

void TriangleImage::render(Painter& painter)
{
    if (_texture && painter.shows(localBounds()))
        painter.drawTriangles(*_texture, _positions, _uvs, _indices, _colour);
}

} // namespace scene
