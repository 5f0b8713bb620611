/*
 * Moves pictures between PNG files, Cairo drawings and an array of bytes, and does the scaling and
 * blending in floating-point colours. The array keeps straight alpha, but Cairo's output and the
 * averages in sampling are premultiplied, so both are converted back. Painting and halving go
 * through sample, while pasting and cropping copy pixels unchanged.
 */
#include "bake/engine/Image.h"

#include <cairo.h>
#include <png.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace bake {
namespace {

Image::Pixel toPixel(Colour colour)
{
    const auto byte = [](double value) {
        // Adding light can push a channel above 1, and without the clamp the byte would wrap: 1.2
        // becomes 306, which would be stored as 50.
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
    };
    return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
}

Colour unpremultiplied(Colour colour)
{
    return colour.a > 0 ? Colour{colour.r / colour.a, colour.g / colour.a, colour.b / colour.a, colour.a} : Colour{};
}

} // namespace

Image::Image(int width, int height, Colour fill)
    : _width(width), _height(height), _pixels(indexOf(0, height), toPixel(fill))
{
}

Image Image::shaded(int width, int height, int scale, const std::function<Colour(core::Point)>& shader)
{
    Image image(width * scale, height * scale);
    for (int y = 0; y < image._height; ++y) {
        for (int x = 0; x < image._width; ++x)
            image.set(x, y, shader({(x + 0.5) / scale, (y + 0.5) / scale}));
    }
    return image;
}

Image Image::drawn(int width, int height, int scale, const std::function<void(cairo_t*)>& draw)
{
    Image image(width * scale, height * scale);
    std::vector<std::uint32_t> argb(image._pixels.size());
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32,
                                            image._width, image._height, image._width * 4);
    const std::unique_ptr<cairo_t, void (*)(cairo_t*)> cairo(cairo_create(surface), cairo_destroy);
    // The context holds its own reference to the surface, so the surface lives until the context
    // goes, even when draw throws.
    cairo_surface_destroy(surface);

    cairo_scale(cairo.get(), scale, scale);
    draw(cairo.get());
    // Cairo remembers an error in the context, so one check after all the drawing is enough.
    if (const cairo_status_t status = cairo_status(cairo.get()))
        throw std::runtime_error(cairo_status_to_string(status));
    // Cairo may hold back writes to memory until the flush.
    cairo_surface_flush(surface);

    // Alpha is in the top byte and the channels are premultiplied: 0x80800000 gives a red of 128 /
    // 128 = 1, stored as {255, 0, 0, 128}.
    std::ranges::transform(argb, image._pixels.begin(), [](std::uint32_t pixel) {
        return toPixel(unpremultiplied(Colour::hex(pixel, (pixel >> 24) / 255.0)));
    });
    return image;
}

Image Image::load(const core::Path& png)
{
    png_image header{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&header, png.c_str())) {
        header.format = PNG_FORMAT_RGBA;
        Image image(static_cast<int>(header.width), static_cast<int>(header.height));
        if (png_image_finish_read(&header, nullptr, image._pixels.data(), 0, nullptr))
            return image;
    }
    throw std::runtime_error(png.string() + ": " + header.message);
}

std::string Image::toPng() const
{
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(_width),
                     .height = static_cast<png_uint_32>(_height),
                     .format = PNG_FORMAT_RGBA};
    // An upper bound, so one write is enough; the call then sets size to the bytes really used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&header, bytes.data(), &size, 0, _pixels.data(), 0, nullptr))
        throw std::runtime_error(header.message);
    bytes.resize(size);
    return bytes;
}

const Image::Pixel& Image::pixel(int x, int y) const
{
    return _pixels[indexOf(std::clamp(x, 0, _width - 1), std::clamp(y, 0, _height - 1))];
}

Colour Image::at(int x, int y) const
{
    const auto [r, g, b, a] = pixel(x, y);
    return {r / 255.0, g / 255.0, b / 255.0, a / 255.0};
}

Colour Image::sample(core::Point point) const
{
    // Mixing straight colours would let the hidden black of transparent pixels darken edges.
    // Halfway between opaque white and nothing, this gives white at alpha 0.5, not grey.
    const auto premultiplied = [this](int x, int y) {
        const Colour colour = x >= 0 && y >= 0 && x < _width && y < _height ? at(x, y) : Colour{};
        return colour.tinted({colour.a, colour.a, colour.a, 1});
    };
    // A plain cast would round towards zero, but x = 0.2 must give -1, so that pixel 0 gets a
    // weight of 0.7.
    const int x = static_cast<int>(std::floor(point.x - 0.5));
    const int y = static_cast<int>(std::floor(point.y - 0.5));
    const auto row = [&](int at) { return premultiplied(x, at).mixed(premultiplied(x + 1, at), point.x - 0.5 - x); };
    return unpremultiplied(row(y).mixed(row(y + 1), point.y - 0.5 - y));
}

void Image::set(int x, int y, Colour colour)
{
    _pixels[indexOf(x, y)] = toPixel(colour);
}

void Image::paste(const Image& source, int left, int top, int margin)
{
    for (int y = -margin; y < source._height + margin; ++y) {
        for (int x = -margin; x < source._width + margin; ++x)
            _pixels.at(indexOf(left + x, top + y)) = source.pixel(x, y);
    }
}

void Image::paint(const Image& source, const core::Matrix& transform, Colour tint, Blend blend)
{
    const auto whole = [](const Image& image) { return core::Rect{0, 0, 1.0 * image._width, 1.0 * image._height}; };
    const core::Rect area = transform.boundsOf(whole(source)).intersection(whole(*this));
    // Goes from our pixels back to the source, so an enlarged picture has no holes. The transform
    // must have an inverse.
    const core::Matrix back = transform.inverted();
    for (int y = static_cast<int>(area.y); y < area.bottom(); ++y) {
        for (int x = static_cast<int>(area.x); x < area.right(); ++x) {
            const Colour colour = source.sample(back.apply({x + 0.5, y + 0.5})).tinted(tint);
            if (colour.a > 0)
                set(x, y, (colour.*blend)(at(x, y)));
        }
    }
}

Image Image::cropped(int left, int top, int width, int height) const
{
    Image result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            result._pixels[result.indexOf(x, y)] = pixel(left + x, top + y);
    }
    return result;
}

Image Image::halved() const
{
    // The first centre, 0.5, doubles to 1.0, midway between the source's centres at 0.5 and 1.5,
    // which makes the four weights equal. An odd last row or column is dropped: width 5 gives 2.
    return shaded(_width / 2, _height / 2, 1, [this](core::Point point) { return sample(point * 2); });
}

} // namespace bake
