#pragma once

#include <cstdint>

namespace bake {

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 0;

    static constexpr Colour hex(std::uint32_t rgb, double alpha = 1)
    {
        return {(rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0, alpha};
    }

    Colour faded(double opacity) const { return {r, g, b, a * opacity}; }
    Colour tinted(Colour tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }

    Colour mixed(Colour other, double share) const
    {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share,
                a + (other.a - a) * share};
    }

    Colour over(Colour below) const
    {
        const double alpha = a + below.a * (1 - a);
        Colour result = alpha > 0 ? below.mixed(*this, a / alpha) : *this;
        result.a = alpha;
        return result;
    }

    /// As light on an opaque colour. Channels may come out above 1.
    Colour addedTo(Colour below) const { return {below.r + r * a, below.g + g * a, below.b + b * a, below.a}; }
};

} // namespace bake
