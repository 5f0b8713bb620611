/*
 * Stores pictures as premultiplied pixels and edits them in memory. Changes to colours undo the
 * premultiplication with straight, compute, and return through premultiplied. Blurring stays with
 * the premultiplied bytes, so that transparent pixels add no colour to their neighbours: it copies
 * a channel into a Plane, runs boxBlur over it several times and writes it back. Noise is computed
 * pixel by pixel from random slopes at the corners of a grid.
 */
#include "platform/host/Bitmap.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace host {

namespace {

using Channels = std::array<std::uint8_t, 4>;

constexpr std::array PIXEL_FIELDS{&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a};

/// Three box blurs in a row come close to a Gaussian one.
constexpr int BLUR_PASSES = 3;

// Rounds to the nearest byte and limits the result to 0 to 255. NaN fails the comparison and gives
// 0.
std::uint8_t toByte(double value)
{
    return value > 0 ? static_cast<std::uint8_t>(std::lround(std::min(value, 255.0))) : 0;
}

Pixel premultiplied(const Channels& channels)
{
    // Adding 127 makes the division round to the nearest: 200 at alpha 128 becomes (25600 + 127) /
    // 255 = 100.
    const auto scaled = [&](int value) { return static_cast<std::uint8_t>((value * channels[3] + 127) / 255); };
    return {scaled(channels[0]), scaled(channels[1]), scaled(channels[2]), channels[3]};
}

Channels straight(Pixel pixel)
{
    // Alpha 0 would divide by zero, and at 255 both forms are the same.
    if (pixel.a == 0 || pixel.a == 255)
        return {pixel.r, pixel.g, pixel.b, pixel.a};
    const auto scaled = [&](int value) {
        // Rounding loses a little: the 100 that 200 became at alpha 128 returns as (25500 + 64) /
        // 128 = 199. The limit matters where a channel exceeds its alpha, which would otherwise
        // wrap around in the byte.
        return static_cast<std::uint8_t>(std::min(255, (value * 255 + pixel.a / 2) / pixel.a));
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

/// One channel of a picture, row by row.
struct Plane {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
};

/// Averages each value with its neighbours along the rows, or down the columns; the outermost two count by the radius's
/// fraction, and what lies beyond the edges counts as 0. In fixed point. Down the columns, a whole row is taken at a
/// time, which reads a tall picture in order.
void boxBlur(Plane& plane, double radius, bool down, std::vector<std::uint8_t>& source, std::vector<int>& sums)
{
    constexpr int ONE = 1 << 16;
    const int count = down ? plane.height : plane.width;
    // A window that reaches past the whole picture gains only zeros by growing, so the limit
    // changes no sums and keeps the margins small.
    const int whole = static_cast<int>(std::min<double>(radius, count));
    const double fraction = radius - std::floor(radius);
    const int margin = whole + 1;
    // The weights add up to ONE. Radius 1.5 gives three inner values 65536 / 4 = 16384 each and
    // the two outermost 8192 each, in all 65536.
    const int inner = static_cast<int>(std::lround(ONE / (2 * radius + 1)));
    const int edge = static_cast<int>(std::lround(ONE * fraction / (2 * radius + 1)));
    const auto blurred = [=](int sum, int outermost) {
        // ONE / 2 makes the shift round to the nearest. The rounded weights can add up to slightly
        // more than ONE, hence the clamp.
        return static_cast<std::uint8_t>(std::clamp((sum * inner + outermost * edge + ONE / 2) >> 16, 0, 255));
    };
    const int width = plane.width;
    if (!down) {
        // With a margin of zeros on both sides, the loop needs no checks at the ends of a row.
        source.assign(count + 2 * static_cast<std::size_t>(margin), 0);
        const std::uint8_t* value = source.data() + margin;
        for (int y = 0; y < plane.height; ++y) {
            std::uint8_t* row = &plane.values[static_cast<std::size_t>(y) * width];
            // The row is overwritten as it is read, and the window still needs the old values
            // behind it.
            std::copy_n(row, count, source.data() + margin);
            // Starts one value short, as the loop adds the entering value first. For 0, 0, 255, 0,
            // 0 and radius 1, the sums are 0, 255, 255, 255, 0, which average to 0, 85, 85, 85, 0.
            int sum = std::accumulate(value, value + whole, 0);
            for (int i = 0; i < count; ++i) {
                sum += value[i + whole] - value[i - margin];
                row[i] = blurred(sum, value[i - margin] + value[i + margin]);
            }
        }
        return;
    }
    // Rows beyond the edges are the zeros at the end of the copy.
    source.assign(plane.values.size() + width, 0);
    std::copy(plane.values.begin(), plane.values.end(), source.begin());
    const auto row = [&](int y) {
        return source.data() + (y >= 0 && y < count ? static_cast<std::size_t>(y) * width : plane.values.size());
    };
    // One running sum for each column, moved down a row at a time.
    sums.assign(width, 0);
    for (int y = 0; y < whole; ++y)
        for (int x = 0; x < width; ++x)
            sums[x] += row(y)[x];
    for (int y = 0; y < count; ++y) {
        const std::uint8_t* entering = row(y + whole);
        // This row has just left the window, but it still counts by the fraction as the outermost
        // one above.
        const std::uint8_t* leaving = row(y - margin);
        const std::uint8_t* after = row(y + margin);
        std::uint8_t* out = &plane.values[static_cast<std::size_t>(y) * width];
        for (int x = 0; x < width; ++x) {
            sums[x] += entering[x] - leaving[x];
            out[x] = blurred(sums[x], leaving[x] + after[x]);
        }
    }
}

// 100 pixels with features of 30 give 3 cells, and very large features still give one. A size
// below 1 or NaN gives a cell for each pixel.
int noiseCells(int pixels, double featureSize)
{
    return featureSize >= 1 ? std::max(1, static_cast<int>(std::lround(pixels / featureSize))) : pixels;
}

// Rises from 0 to 1 with no slope or curvature at either end, so that neighbouring cells meet
// without visible seams.
double smootherStep(double t)
{
    return t * t * t * (t * (6 * t - 15) + 10);
}

} // namespace

Pixel Pixel::of(Colour colour)
{
    return premultiplied({colour.red(), colour.green(), colour.blue(), toByte(colour.alpha * 255)});
}

Colour Pixel::colour() const
{
    const Channels channels = straight(*this);
    return {static_cast<std::uint32_t>(channels[0] << 16 | channels[1] << 8 | channels[2]), a / 255.0};
}

Bitmap::Bitmap(int width, int height, Colour fill) : _width(width), _height(height)
{
    // The limit also keeps pixel indices within an int: the largest bitmap has 16384 x 16384 =
    // 268435456 pixels.
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE)
        throw std::length_error("a bitmap cannot be " + std::to_string(width) + " x " + std::to_string(height));
    _pixels.assign(static_cast<std::size_t>(width) * height, Pixel::of(fill));
}

Pixel Bitmap::pixel(int x, int y) const
{
    return contains(x, y) ? _pixels[y * _width + x] : Pixel{};
}

void Bitmap::setPixel(int x, int y, Pixel pixel)
{
    if (contains(x, y))
        _pixels[y * _width + x] = pixel;
}

void Bitmap::fill(Colour colour)
{
    std::ranges::fill(_pixels, Pixel::of(colour));
}

void Bitmap::copyPixels(const Bitmap& source, int x, int y)
{
    // Within one bitmap, rows could be overwritten before they are read, so a copy serves as the
    // source.
    if (&source == this)
        return copyPixels(Bitmap(source), x, y);
    const core::Rect area = rect().intersection(core::Matrix::translation(x, y).boundsOf(source.rect()));
    if (area.isEmpty())
        return;
    // The area is already clipped to both bitmaps. With x = -3, left is 0 and reading starts at
    // column 3 of the source.
    const int left = static_cast<int>(area.x);
    for (int row = static_cast<int>(area.y); row < area.bottom(); ++row)
        std::copy_n(&source._pixels[(row - y) * source._width + left - x], static_cast<int>(area.width),
                    &_pixels[row * _width + left]);
}

Bitmap Bitmap::cropped(int x, int y, int width, int height) const
{
    Bitmap piece(width, height);
    piece.copyPixels(*this, -x, -y);
    return piece;
}

void Bitmap::flipVertically()
{
    const auto row = [this](int y) { return _pixels.begin() + y * _width; };
    // The middle row of an odd height stays where it is.
    for (int y = 0; y < _height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(_height - 1 - y));
}

void Bitmap::recolour(std::uint32_t rgb)
{
    const Colour colour{rgb};
    for (Pixel& pixel : _pixels)
        pixel = premultiplied({colour.red(), colour.green(), colour.blue(), pixel.a});
}

void Bitmap::transformColours(const ColourTransform& transform)
{
    for (Pixel& pixel : _pixels) {
        Channels channels = straight(pixel);
        // A multiplier of 0.5 and an offset of 10 turn 200 into 110. Alpha changes in the same
        // loop, so the pixel is premultiplied by its new alpha afterwards.
        for (std::size_t i = 0; i < channels.size(); ++i)
            channels[i] = toByte(channels[i] * transform.multipliers[i] + transform.offsets[i]);
        pixel = premultiplied(channels);
    }
}

void Bitmap::copyChannel(const Bitmap& source, Channel from, Channel to)
{
    for (int y = 0; y < std::min(_height, source._height); ++y) {
        for (int x = 0; x < std::min(_width, source._width); ++x) {
            Channels channels = straight(pixel(x, y));
            channels[static_cast<int>(to)] = straight(source.pixel(x, y))[static_cast<int>(from)];
            // A new alpha rescales the stored colour, and alpha 0 wipes it out, so a later copy of
            // alpha cannot bring it back.
            setPixel(x, y, premultiplied(channels));
        }
    }
}

void Bitmap::blur(double radiusX, double radiusY)
{
    // Each channel apart, so that the passes run over bytes in a row.
    for (auto field : PIXEL_FIELDS)
        blurChannel(field, radiusX, radiusY);
}

void Bitmap::blurSilhouette(double radiusX, double radiusY, std::uint32_t rgb)
{
    blurChannel(&Pixel::a, radiusX, radiusY);
    // Must follow the blur, because recolour premultiplies by the alpha it finds.
    recolour(rgb);
}

void Bitmap::blurChannel(std::uint8_t Pixel::*field, double radiusX, double radiusY)
{
    Plane plane{_width, _height, std::vector<std::uint8_t>(_pixels.size())};
    std::ranges::transform(_pixels, plane.values.begin(), field);
    std::vector<std::uint8_t> source;
    std::vector<int> sums;
    // A bitmap without pixels has no rows for boxBlur to point into, so it gets no passes.
    for (int pass = 0; pass < BLUR_PASSES && !isEmpty(); ++pass) {
        // The passes share the radius, so that together they reach about as far as asked: 6
        // becomes three blurs of radius 2.
        if (radiusX > 0)
            boxBlur(plane, radiusX / BLUR_PASSES, false, source, sums);
        if (radiusY > 0)
            boxBlur(plane, radiusY / BLUR_PASSES, true, source, sums);
    }
    for (std::size_t i = 0; i < _pixels.size(); ++i)
        _pixels[i].*field = plane.values[i];
}

// Each grid corner gets a unit slope in a random direction. A pixel blends what the slopes of its
// cell's four corners give at its place. The same size, features and seed repeat the picture.
void Bitmap::fillNoise(double featureWidth, double featureHeight, std::uint64_t seed)
{
    // A whole number of cells, whose corner slopes wrap around, is what makes it tile.
    const int columns = noiseCells(_width, featureWidth);
    const int rows = noiseCells(_height, featureHeight);
    core::Random random(seed);
    std::vector<core::Point> slopes(static_cast<std::size_t>(columns) * rows);
    for (core::Point& slope : slopes)
        slope = core::Matrix::rotation(random.between(0, 2 * std::numbers::pi)).apply({1, 0});

    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // The position in cells, which stays below columns and rows because x and y stay below
            // the sides.
            const core::Point at{1.0 * x * columns / _width, 1.0 * y * rows / _height};
            const int column = static_cast<int>(at.x);
            const int row = static_cast<int>(at.y);
            const auto corner = [&](int cornerX, int cornerY) {
                // The remainder wraps the far edge to the first corners: with 3 columns, corner 3
                // takes the slope of corner 0.
                const core::Point slope = slopes[cornerY % rows * columns + cornerX % columns];
                return slope.x * (at.x - cornerX) + slope.y * (at.y - cornerY);
            };
            const auto across = [&](int cornerY) {
                return std::lerp(corner(column, cornerY), corner(column + 1, cornerY), smootherStep(at.x - column));
            };
            // Noise of 0, as at each cell corner, becomes the middle grey 128.
            const std::uint8_t grey =
                toByte(127.5 * (1 + std::lerp(across(row), across(row + 1), smootherStep(at.y - row))));
            setPixel(x, y, {grey, grey, grey, 255});
        }
    }
}

} // namespace host
