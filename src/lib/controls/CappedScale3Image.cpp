/*
 * Paints a strip from up to three pieces of one texture, working in terms of length and breadth so
 * that the same sums serve horizontal and vertical slices. The texture scale takes part only in
 * `readjustSize`, which turns it into a size; `render` goes by the size alone. A new texture scale
 * therefore shows only after `readjustSize` has been called.
 */
#include "lib/controls/CappedScale3Image.h"

#include "platform/scene/Painter.h"
#include "platform/ui/Placement.h"

#include <stdexcept>

namespace lib {

CappedScale3Image::CappedScale3Image(scene::SlicedTexture textures, double textureScale)
    : SlicedImage({}), _textureScale(textureScale)
{
    // The base starts with empty slices so that the check in `SetTextures` comes first;
    // `readjustSize` then reads a texture that is known to be there.
    SetTextures(std::move(textures));
    readjustSize();
}

void CappedScale3Image::SetTextures(scene::SlicedTexture textures)
{
    if (!textures)
        throw std::invalid_argument("A 3-slice image needs textures");
    setSlices(std::move(textures));
}

void CappedScale3Image::readjustSize()
{
    setSize(slices().texture->width() * _textureScale, slices().texture->height() * _textureScale);
}

void CappedScale3Image::render(scene::Painter& painter)
{
    const bool vertical = slices().kind == scene::SlicedTexture::Kind::Vertical;
    const ui::Axis axis{vertical ? ui::Direction::Vertical : ui::Direction::Horizontal};
    const scene::Texture& texture = *slices().texture;
    const double length = axis.pick(width(), height());
    const double breadth = axis.pick(height(), width());
    if (length <= 0 || breadth <= 0)
        return;

    // Everything along the direction is measured on the texture as it is scaled to the breadth.
    const double scale = breadth / axis.across(texture.size());
    const double whole = axis.along(texture.size()) * scale;
    const core::Rect& centre = slices().centre;
    const double firstCap = axis.pick(centre.x, centre.y) * scale;
    const double lastCap = whole - axis.pick(centre.right(), centre.bottom()) * scale;
    // How much longer the two caps are than the room for them. Each gives up half: caps of 30 and
    // 30 in a length of 40 fall short by 20 and are drawn 20 long.
    const double shortfall = std::max(0.0, firstCap + lastCap - length);
    // The clamp matters for unequal caps. With 10 and 50 in a length of 30, the shortfall is 30
    // and the halves would leave -5 and 35; they become 0 and 30, which still fill the length
    // exactly.
    const double first = std::clamp(firstCap - shortfall / 2, 0.0, length);
    const double last = std::clamp(lastCap - shortfall / 2, 0.0, length);

    const auto band = [&](double from, double to, double across) {
        return axis.pick(core::Rect{from, 0, to - from, across}, core::Rect{0, from, across, to - from});
    };
    const auto draw = [&](double from, double to, double sourceFrom, double sourceTo) {
        if (to > from)
            painter.drawImage(texture, band(from, to, breadth), band(sourceFrom / whole, sourceTo / whole, 1),
                              colour());
    };
    draw(0, first, 0, first);
    // The centre is stretched over what the caps leave free. Once they have to be cropped they
    // already meet, so there is nothing to fill.
    if (shortfall == 0)
        draw(first, length - last, firstCap, whole - lastCap);
    draw(length - last, length, whole - last, whole);
}

} // namespace lib
