#pragma once

#include "platform/scene/DisplayObject.h"
#include "platform/scene/Texture.h"

namespace scene {

/// A texture with the part of it that stretches, in the texture's units.
struct SlicedTexture {
    enum class Kind {
        Nine,       ///< The corners keep their size.
        Horizontal, ///< Three slices side by side; the two caps keep their shape as the height changes.
        Vertical,   ///< Three slices one above the other; the caps keep their shape as the width changes.
    };

    static SlicedTexture nine(TexturePtr texture, core::Rect centre);
    static SlicedTexture horizontal(TexturePtr texture, double firstCap, double middle);
    static SlicedTexture vertical(TexturePtr texture, double firstCap, double middle);

    explicit operator bool() const { return texture != nullptr; }

    TexturePtr texture;
    core::Rect centre;
    Kind kind = Kind::Nine;
};

/// A 3- or 9-slice picture that takes any size without stretching its ends, which shrink only when they would overlap.
/// Its width and height are its own, before scaling, and are the texture's until they are set.
class SlicedImage : public DisplayObject {
public:
    /// The texture scale enlarges the slices that do not stretch.
    explicit SlicedImage(SlicedTexture slices, double textureScale = 1);

    const SlicedTexture& slices() const { return _slices; }
    /// Keeps the size.
    void setSlices(SlicedTexture slices) { _slices = std::move(slices); }
    Colour colour() const { return _colour; }
    void setColour(Colour colour) { _colour = colour; }

    double width() const override { return _size.width; }
    double height() const override { return _size.height; }
    void setWidth(double width) override { _size.width = width; }
    void setHeight(double height) override { _size.height = height; }
    core::Rect boundsThrough(const core::Matrix& matrix) const override;

protected:
    void render(Painter& painter) override;

private:
    SlicedTexture _slices;
    double _textureScale;
    core::Size _size;
    Colour _colour = WHITE;
};

} // namespace scene
