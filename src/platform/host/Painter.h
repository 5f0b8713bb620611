#pragma once

#include "platform/host/Canvas.h"

#include <cairo.h>

namespace host {

/// A Cairo context over a bitmap's own pixels, private to this layer. Cairo takes those bytes for BGRA; since it treats
/// all three colours alike, exchanging red and blue in every paint makes the picture come out as RGBA.
class Painter final {
public:
    explicit Painter(Bitmap& target);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter() { cairo_destroy(_context); }

    operator cairo_t*() const { return _context; }

    /// A transform that flattens the plane makes later calls draw nothing.
    void setTransform(const core::Matrix& transform);
    void setPaint(const Paint& paint);
    /// These two use the path up.
    void fill(const Paint& paint);
    void stroke(const Paint& paint, double thickness);
    void drawBitmap(const Bitmap& source, const core::Matrix& placement, double alpha, bool smooth);

private:
    cairo_t* _context;
    core::Matrix _transform;
};

} // namespace host
