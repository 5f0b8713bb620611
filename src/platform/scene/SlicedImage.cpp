/*
 * Draws a texture as a grid of three by three slices, whose middle row and column stretch to fill
 * the image's size. `render` picks the scale of the caps, `cut` finds the edges along each axis,
 * and each pair of neighbouring edges bounds a slice. The 3-slice kinds use the same grid, with no
 * caps on the other axis.
 */
#include "platform/scene/SlicedImage.h"

#include "platform/scene/Painter.h"

#include <array>

namespace scene {

namespace {

/// The four edges of the three slices along one axis.
struct Cuts {
    std::array<double, 4> at;
    std::array<double, 4> uv;
};

// For a texture 60 long with its middle from 20 to 40, a length of 100 at cap scale 1 is cut at 0,
// 20, 80 and 100. At a length of 30 the caps shrink to 0.75, and the cuts are 0, 15, 15 and 30, so
// the middle vanishes. The texture coordinates stay 0, 1/3, 2/3 and 1.
Cuts cut(double length, double textureLength, double middleStart, double middleEnd, double capScale)
{
    const double lastCap = textureLength - middleEnd;
    if (const double caps = middleStart + lastCap; caps * capScale > length)
        capScale = length / caps;
    return {{0, middleStart * capScale, length - lastCap * capScale, length},
            {0, middleStart / textureLength, middleEnd / textureLength, 1}};
}

} // namespace

SlicedTexture SlicedTexture::nine(TexturePtr texture, core::Rect centre)
{
    return {std::move(texture), centre, Kind::Nine};
}

SlicedTexture SlicedTexture::horizontal(TexturePtr texture, double firstCap, double middle)
{
    // Read before the pointer is moved from, which leaves it null.
    const double height = texture ? texture->height() : 0;
    return {std::move(texture), {firstCap, 0, middle, height}, Kind::Horizontal};
}

SlicedTexture SlicedTexture::vertical(TexturePtr texture, double firstCap, double middle)
{
    const double width = texture ? texture->width() : 0;
    return {std::move(texture), {0, firstCap, width, middle}, Kind::Vertical};
}

SlicedImage::SlicedImage(SlicedTexture slices, double textureScale)
    : _slices(std::move(slices)), _textureScale(textureScale)
{
    if (_slices)
        _size = {_slices.texture->width() * textureScale, _slices.texture->height() * textureScale};
}

core::Rect SlicedImage::boundsThrough(const core::Matrix& matrix) const
{
    return matrix.boundsOf({0, 0, _size.width, _size.height});
}

void SlicedImage::render(Painter& painter)
{
    if (!_slices || _size.width <= 0 || _size.height <= 0)
        return;
    const Texture& texture = *_slices.texture;
    const core::Rect& centre = _slices.centre;
    // Only `Kind::Nine` uses the texture scale. A horizontal texture 20 high, drawn 40 high, has
    // its caps doubled in width as well.
    double capScale = _textureScale;
    if (_slices.kind == SlicedTexture::Kind::Horizontal)
        capScale = _size.height / texture.height();
    else if (_slices.kind == SlicedTexture::Kind::Vertical)
        capScale = _size.width / texture.width();

    const Cuts across = cut(_size.width, texture.width(), centre.x, centre.right(), capScale);
    const Cuts down = cut(_size.height, texture.height(), centre.y, centre.bottom(), capScale);
    // For the 3-slice kinds, six of the nine rectangles have no area.
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            painter.drawImage(
                texture,
                core::Rect::fromEdges(across.at[column], down.at[row], across.at[column + 1], down.at[row + 1]),
                core::Rect::fromEdges(across.uv[column], down.uv[row], across.uv[column + 1], down.uv[row + 1]),
                _colour);
}

} // namespace scene
