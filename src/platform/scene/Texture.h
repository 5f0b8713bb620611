#pragma once

#include "platform/core/Files.h"
#include "platform/core/Geometry.h"

#include <functional>
#include <memory>

namespace host {
class Bitmap;
}

namespace scene {

class Texture;
class TextureSheet;

using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
    /// Pixels to a unit: 2 for double-size art.
    double scale = 1;
    /// Smoother when drawn at less than half size, and slower to draw.
    bool mipmaps = false;
};

/// A picture on the GPU, or a rectangle of one, with premultiplied alpha. It is shared by whatever shows it, is freed
/// with the last of them, and comes back by itself after a lost context.
class Texture {
public:
    /// Keeps the pixels in memory for the sake of a lost context.
    static TexturePtr fromBitmap(host::Bitmap bitmap, TextureOptions options = {});
    /// Keeps no pixels: calls `paint` now, and again after a lost context. It must own whatever it uses.
    static TexturePtr fromRecipe(std::function<host::Bitmap()> paint, TextureOptions options = {});
    /// The same, for a caller who has the first picture at hand.
    static TexturePtr fromRecipe(const host::Bitmap& first, std::function<host::Bitmap()> paint,
                                 TextureOptions options = {});
    /// Keeps no pixels. Throws, naming the file, when it is missing or damaged.
    static TexturePtr fromFile(const core::Path& path, TextureOptions options = {});

    Texture(std::shared_ptr<TextureSheet> sheet, core::Rect pixels, double scale);
    virtual ~Texture() = default;

    /// A part of this texture, given in its units. It shares the GPU's picture, so the two are drawn in one batch.
    TexturePtr region(const core::Rect& rect) const;

    // In units.
    double width() const { return _pixels.width / _scale; }
    double height() const { return _pixels.height / _scale; }
    core::Size size() const { return {width(), height()}; }
    /// Pixels to a unit.
    double scale() const { return _scale; }
    bool hasMipmaps() const;

    /// Whether coordinates outside [0, 1] wrap around. Only a whole picture can: asking it of a region throws.
    bool repeats() const;
    void setRepeats(bool repeats);

    /// Turns coordinates that run from 0 to 1 across this texture into those of the whole picture on the GPU.
    core::Point toSheet(core::Point uv) const { return {_uv.x + uv.x * _uv.width, _uv.y + uv.y * _uv.height}; }
    TextureSheet& sheet() const { return *_sheet; }

private:
    std::shared_ptr<TextureSheet> _sheet;
    core::Rect _pixels;
    core::Rect _uv;
    double _scale;
};

} // namespace scene
