/*
 * Keeps the quad's own size equal to its texture's, or zero without one, and chooses between the
 * plain and the warped draw call.
 */
#include "platform/scene/Image.h"

#include "platform/scene/Painter.h"

namespace scene {

Image::Image(TexturePtr texture) : Quad(0, 0)
{
    setTexture(std::move(texture));
}

void Image::setTexture(TexturePtr texture)
{
    _texture = std::move(texture);
    setOwnSize(_texture ? _texture->size() : core::Size{});
}

void Image::render(Painter& painter)
{
    const core::Rect rect{0, 0, ownSize().width, ownSize().height};
    if (!_texture || rect.isEmpty())
        return;
    // The warped call spans the whole texture, so `_uv` counts in the plain one alone.
    if (_displacement && _displacement->map)
        painter.drawDisplaced(*_texture, rect.size(), *_displacement, colour());
    else
        painter.drawImage(*_texture, rect, _uv, colour());
}

} // namespace scene
