#pragma once

#include "platform/core/Geometry.h"
#include "platform/scene/GpuName.h"

#include <functional>

namespace host {
class Bitmap;
}

namespace scene {

/// The whole picture on the GPU behind a texture and its regions, which share it. After a lost context it is made again
/// when it is next used.
class TextureSheet final : public std::enable_shared_from_this<TextureSheet> {
public:
    TextureSheet(const host::Bitmap& first, std::function<host::Bitmap()> paint, bool mipmaps);
    /// Transparent, to be drawn into.
    TextureSheet(int width, int height);

    core::Rect pixels() const { return {0, 0, static_cast<double>(_width), static_cast<double>(_height)}; }
    bool hasMipmaps() const { return _mipmaps; }
    bool isOpaque() const { return _opaque; }
    bool repeats() const { return _repeats; }
    void setRepeats(bool repeats);

    /// Binds it to the active texture unit.
    void bind();
    /// Makes it the target of drawing and reading.
    void bindAsTarget();

private:
    void upload(const host::Bitmap& bitmap);
    void applyWrapping() const;

    int _width;
    int _height;
    std::function<host::Bitmap()> _paint;
    bool _mipmaps = false;
    bool _opaque = false;
    bool _repeats = false;
    GpuName _texture;
    GpuName _framebuffer;
};

} // namespace scene
