#include "platform/host/Bitmap.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace host {

namespace {

using Channels = std::array<std::uint8_t, 4>;

constexpr std::array PIXEL_FIELDS{&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a};

/// Three box blurs in a row come close to a Gaussian one.
constexpr int BLUR_PASSES = 3;

std::uint8_t toByte(double value)
{
    return value > 0 ? static_cast<std::uint8_t>(std::lround(std::min(value, 255.0))) : 0;
}

Pixel premultiplied(const Channels& channels)
{
    const auto scaled = [&](int value) { return static_cast<std::uint8_t>((value * channels[3] + 127) / 255); };
    return {scaled(channels[0]), scaled(channels[1]), scaled(channels[2]), channels[3]};
}

Channels straight(Pixel pixel)
{
    if (pixel.a == 0 || pixel.a == 255)
        return {pixel.r, pixel.g, pixel.b, pixel.a};
    const auto scaled = [&](int value) {
        return static_cast<std::uint8_t>(std::min(255, (value * 255 + pixel.a / 2) / pixel.a));
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

/// Averages each of `count` pixels, `stride` apart, with its neighbours; the outermost two count by the radius's
/// fraction. In fixed point, and all four channels at once, so that a pass reads a column of a tall picture once.
void boxBlur(Pixel* first, int count, std::ptrdiff_t stride, double radius, std::vector<int>& values)
{
    constexpr int ONE = 1 << 16;
    const int whole = static_cast<int>(std::min<double>(radius, count));
    const double fraction = radius - std::floor(radius);
    const int margin = whole + 1;
    const int inner = static_cast<int>(std::lround(ONE / (2 * radius + 1)));
    const int edge = static_cast<int>(std::lround(ONE * fraction / (2 * radius + 1)));
    constexpr int CHANNELS = PIXEL_FIELDS.size();
    values.assign(static_cast<std::size_t>(CHANNELS) * (count + 2 * margin), 0);
    int* value = values.data() + CHANNELS * margin;
    for (int i = 0; i < count; ++i)
        for (int channel = 0; channel < CHANNELS; ++channel)
            value[CHANNELS * i + channel] = first[i * stride].*PIXEL_FIELDS[channel];
    std::array<int, CHANNELS> sums{};
    for (int i = 0; i < whole; ++i)
        for (int channel = 0; channel < CHANNELS; ++channel)
            sums[channel] += value[CHANNELS * i + channel];
    for (int i = 0; i < count; ++i) {
        for (int channel = 0; channel < CHANNELS; ++channel) {
            const int before = value[CHANNELS * (i - margin) + channel];
            const int after = value[CHANNELS * (i + margin) + channel];
            int& sum = sums[channel];
            sum += value[CHANNELS * (i + whole) + channel] - before;
            const int blurred = (sum * inner + (before + after) * edge + ONE / 2) >> 16;
            first[i * stride].*PIXEL_FIELDS[channel] = static_cast<std::uint8_t>(std::clamp(blurred, 0, 255));
        }
    }
}

int noiseCells(int pixels, double featureSize)
{
    return featureSize >= 1 ? std::max(1, static_cast<int>(std::lround(pixels / featureSize))) : pixels;
}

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
    if (&source == this)
        return copyPixels(Bitmap(source), x, y);
    const core::Rect area = rect().intersection(core::Matrix::translation(x, y).boundsOf(source.rect()));
    if (area.isEmpty())
        return;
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
            setPixel(x, y, premultiplied(channels));
        }
    }
}

void Bitmap::blur(double radiusX, double radiusY)
{
    std::vector<int> scratch;
    for (int pass = 0; pass < BLUR_PASSES && !isEmpty(); ++pass) {
        for (int y = 0; y < _height && radiusX > 0; ++y)
            boxBlur(&_pixels[y * _width], _width, 1, radiusX / BLUR_PASSES, scratch);
        for (int x = 0; x < _width && radiusY > 0; ++x)
            boxBlur(&_pixels[x], _height, _width, radiusY / BLUR_PASSES, scratch);
    }
}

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
            const core::Point at{1.0 * x * columns / _width, 1.0 * y * rows / _height};
            const int column = static_cast<int>(at.x);
            const int row = static_cast<int>(at.y);
            const auto corner = [&](int cornerX, int cornerY) {
                const core::Point slope = slopes[cornerY % rows * columns + cornerX % columns];
                return slope.x * (at.x - cornerX) + slope.y * (at.y - cornerY);
            };
            const auto across = [&](int cornerY) {
                return std::lerp(corner(column, cornerY), corner(column + 1, cornerY), smootherStep(at.x - column));
            };
            const std::uint8_t grey =
                toByte(127.5 * (1 + std::lerp(across(row), across(row + 1), smootherStep(at.y - row))));
            setPixel(x, y, {grey, grey, grey, 255});
        }
    }
}

} // namespace host
