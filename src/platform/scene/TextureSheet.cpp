/*
 * Holds one GL texture, with a recipe for its pixels and, once it is drawn into, a framebuffer.
 * `bind` uploads from the recipe when there is no texture yet, and `bindAsTarget` builds on it.
 * Size, opacity and wrapping are kept on this side, so they outlast the GPU's copy.
 */
#include "platform/scene/TextureSheet.h"

#include "platform/host/Device.h"

#include <GLES2/gl2.h>

namespace scene {

TextureSheet::TextureSheet(const host::Bitmap& first, std::function<host::Bitmap()> paint, bool mipmaps)
    : _width(first.width()),
      _height(first.height()),
      _paint(std::move(paint)),
      _mipmaps(mipmaps),
      _opaque(std::ranges::all_of(first.pixels(), [](host::Pixel pixel) { return pixel.a == 255; }))
{
    // Without a device there is no context to upload to; the first `bind` paints the bitmap again.
    if (host::Device::exists())
        upload(first);
}

TextureSheet::TextureSheet(int width, int height)
    : _width(width), _height(height), _paint([=] { return host::Bitmap(width, height); })
{
}

void TextureSheet::setRepeats(bool repeats)
{
    _repeats = repeats;
    if (_texture) {
        bind();
        applyWrapping();
    }
}

void TextureSheet::bind()
{
    if (_texture)
        glBindTexture(GL_TEXTURE_2D, _texture.get());
    else
        upload(_paint());
}

void TextureSheet::bindAsTarget()
{
    if (_framebuffer)
        return glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.get());
    // Comes first, because it may create the texture that is attached below. The attachment stays
    // with the framebuffer, so later calls only bind it.
    bind();
    _framebuffer = GpuName(GpuName::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.get(), 0);
}

void TextureSheet::upload(const host::Bitmap& bitmap)
{
    _texture = GpuName(GpuName::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _texture.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width(), bitmap.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels().data());
    if (_mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
    // The nearest level only: blending two of them costs a third more.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    applyWrapping();
}

// Acts on the texture bound at the moment, so callers bind theirs first.
void TextureSheet::applyWrapping() const
{
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, _repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

} // namespace scene
