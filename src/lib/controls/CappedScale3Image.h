#pragma once

#include "platform/scene/SlicedImage.h"

namespace lib {

/// A 3-slice image that crops its caps, where a plain one squeezes them: shorter than both together, it shows their
/// outer parts meeting in the middle.
class CappedScale3Image final : public scene::SlicedImage {
public:
    /// Throws `std::invalid_argument` without a texture, as does `SetTextures`.
    explicit CappedScale3Image(scene::SlicedTexture textures, double textureScale = 1);

    const scene::SlicedTexture& Textures() const { return slices(); }
    void SetTextures(scene::SlicedTexture textures);
    double TextureScale() const { return _textureScale; }
    void SetTextureScale(double scale) { _textureScale = scale; }
    /// Takes the size of the texture times the texture scale again.
    void readjustSize();

private:
    void render(scene::Painter& painter) override;

    double _textureScale;
};

} // namespace lib
