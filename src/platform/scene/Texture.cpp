/*
 * Builds textures as views on a shared sheet: a rectangle of its pixels and a scale. The factories
 * end in the recipe form, which hands the sheet a first bitmap and a function that can paint it
 * again. Regions share the sheet and differ only in their rectangle.
 */
#include "platform/scene/Texture.h"

#include "platform/host/ImageFile.h"
#include "platform/scene/TextureSheet.h"

#include <stdexcept>

namespace scene {

TexturePtr Texture::fromBitmap(host::Bitmap bitmap, TextureOptions options)
{
    return fromRecipe([bitmap = std::move(bitmap)] { return bitmap; }, options);
}

TexturePtr Texture::fromRecipe(std::function<host::Bitmap()> paint, TextureOptions options)
{
    host::Bitmap first = paint();
    return fromRecipe(first, std::move(paint), options);
}

TexturePtr Texture::fromRecipe(const host::Bitmap& first, std::function<host::Bitmap()> paint, TextureOptions options)
{
    return std::make_shared<Texture>(std::make_shared<TextureSheet>(first, std::move(paint), options.mipmaps),
                                     first.rect(), options.scale);
}

TexturePtr Texture::fromFile(const core::Path& path, TextureOptions options)
{
    return fromRecipe([path] { return host::loadImage(path); }, options);
}

Texture::Texture(std::shared_ptr<TextureSheet> sheet, core::Rect pixels, double scale)
    : _sheet(std::move(sheet)), _pixels(pixels), _scale(scale)
{
    // The rectangle as fractions of the sheet: x = 64 and width 128 of 256 give 0.25 and 0.5. An
    // empty sheet would divide by zero.
    if (const core::Rect whole = _sheet->pixels(); !whole.isEmpty())
        _uv = {pixels.x / whole.width, pixels.y / whole.height, pixels.width / whole.width,
               pixels.height / whole.height};
}

TexturePtr Texture::region(const core::Rect& rect) const
{
    // Measured from this texture's own corner, so regions nest: at scale 2, unit 10 of a texture
    // starting at pixel 100 is pixel 120.
    const core::Rect pixels{_pixels.x + rect.x * _scale, _pixels.y + rect.y * _scale, rect.width * _scale,
                            rect.height * _scale};
    return std::make_shared<Texture>(_sheet, pixels, _scale);
}

bool Texture::hasMipmaps() const
{
    return _sheet->hasMipmaps();
}

bool Texture::repeats() const
{
    return _sheet->repeats();
}

void Texture::setRepeats(bool repeats)
{
    // Wrapping belongs to the sheet, so it changes for each texture that shows the whole of it.
    if (_pixels == _sheet->pixels())
        _sheet->setRepeats(repeats);
    else if (repeats)
        throw std::logic_error("A region of a texture cannot repeat");
}

} // namespace scene
