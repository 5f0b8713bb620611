#pragma once

#include "platform/core/Geometry.h"
#include "platform/host/Colour.h"

#include <array>
#include <span>
#include <vector>

namespace host {

/// Red, green and blue are premultiplied by alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel of(Colour colour);
    /// With the premultiplication undone.
    Colour colour() const;

    bool operator==(const Pixel&) const = default;
};

enum class Channel { Red, Green, Blue, Alpha };

/// Each straight channel, in the order of `Channel` and from 0 to 255, becomes value x multiplier + offset.
struct ColourTransform {
    std::array<double, 4> multipliers{1, 1, 1, 1};
    std::array<double, 4> offsets{};
};

/// A picture in memory: rows of premultiplied RGBA from the top down, without padding, as a texture takes them.
/// It is a plain value that any thread may use. `Canvas` draws into it, and `ImageFile.h` reads and writes it.
class Bitmap {
public:
    static constexpr int MAX_SIDE = 16384;

    Bitmap() = default;
    /// Throws `std::length_error` when a side is negative or above `MAX_SIDE`.
    Bitmap(int width, int height, Colour fill = TRANSPARENT);

    int width() const { return _width; }
    int height() const { return _height; }
    core::Rect rect() const { return {0, 0, static_cast<double>(_width), static_cast<double>(_height)}; }
    bool isEmpty() const { return _pixels.empty(); }

    std::span<Pixel> pixels() { return _pixels; }
    std::span<const Pixel> pixels() const { return _pixels; }
    /// Transparent outside the bitmap.
    Pixel pixel(int x, int y) const;
    /// Does nothing outside the bitmap.
    void setPixel(int x, int y, Pixel pixel);

    void fill(Colour colour);
    /// Replaces pixels, without blending, by the source's with its top-left corner at (x, y).
    void copyPixels(const Bitmap& source, int x = 0, int y = 0);
    /// What lies outside this bitmap comes out transparent.
    Bitmap cropped(int x, int y, int width, int height) const;
    void flipVertically();

    /// Every pixel takes the colour and keeps its own alpha.
    void recolour(std::uint32_t rgb);
    void transformColours(const ColourTransform& transform);
    /// Copies a straight channel where the two overlap, their top-left corners together.
    void copyChannel(const Bitmap& source, Channel from, Channel to);
    /// Spreads every pixel softly over about that many pixels to either side.
    void blur(double radiusX, double radiusY);
    /// For a picture of one colour, such as a shadow: blurs as `blur` does, but the alpha alone, and gives every pixel
    /// that colour at its new alpha. A quarter of the cost, and within one step of each channel of `blur`'s.
    void blurSilhouette(double radiusX, double radiusY, std::uint32_t rgb);
    /// Opaque grey gradient noise of one octave that tiles, with features of about that many pixels.
    void fillNoise(double featureWidth, double featureHeight, std::uint64_t seed);

    bool operator==(const Bitmap&) const = default;

private:
    void blurChannel(std::uint8_t Pixel::*field, double radiusX, double radiusY);
    bool contains(int x, int y) const { return x >= 0 && x < _width && y >= 0 && y < _height; }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace host
