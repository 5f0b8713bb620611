#pragma once

#include "bake/engine/Colour.h"
#include "platform/core/Files.h"
#include "platform/core/Geometry.h"

#include <array>
#include <functional>
#include <vector>

// NOLINTNEXTLINE(bugprone-reserved-identifier): the drawing library's own name for the type
using cairo_t = struct _cairo;

namespace bake {

/// A picture in memory: 8-bit RGBA with straight alpha, as in a PNG file. It is a plain value.
class Image {
public:
    using Pixel = std::array<std::uint8_t, 4>;
    using Blend = Colour (Colour::*)(Colour below) const;

    Image() = default;
    Image(int width, int height, Colour fill = {});

    // These two make a picture of width x height units at `scale` pixels to the unit. The function works in units.

    /// Asks for the colour at the centre of each pixel.
    static Image shaded(int width, int height, int scale, const std::function<Colour(core::Point)>& shader);
    static Image drawn(int width, int height, int scale, const std::function<void(cairo_t*)>& draw);

    static Image load(const core::Path& png);
    std::string toPng() const;

    int width() const { return _width; }
    int height() const { return _height; }

    /// Beyond the edge is the nearest pixel.
    const Pixel& pixel(int x, int y) const;
    Colour at(int x, int y) const;
    /// Interpolated between pixels, whose centres are at 0.5, 1.5 and so on; transparent beyond the edge.
    Colour sample(core::Point point) const;
    void set(int x, int y, Colour colour);

    /// Replaces pixels with the source's, whose edge is repeated outwards through the margin. All of it must fit.
    void paste(const Image& source, int left, int top, int margin = 0);
    /// Paints the source over this picture. The transform takes the source's pixels to ours.
    void paint(const Image& source, const core::Matrix& transform, Colour tint = {1, 1, 1, 1},
               Blend blend = &Colour::over);
    Image cropped(int left, int top, int width, int height) const;
    /// Each pixel is the mean of four.
    Image halved() const;

    bool operator==(const Image&) const = default;

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace bake
