/*
 * Draws paths and pictures with Cairo straight into a bitmap's pixels. Plain colours and gradients
 * become Cairo patterns, with red and blue exchanged on the way in. A caller sets the transform,
 * builds a path through the `cairo_t*` conversion, then fills or strokes it. `_transform`
 * remembers the last transform given, since Cairo's own matrix is not updated for one that
 * flattens the plane.
 */
#include "platform/host/Painter.h"

#include <bit>

namespace host {

namespace {

// Cairo keeps a pixel as one 32-bit number with alpha on top, which lies in memory as blue, green,
// red, alpha on a little-endian machine.
static_assert(std::endian::native == std::endian::little);

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The surface borrows the pixels without a copy, so the bitmap must outlive it.
CairoSurface surfaceOver(const Bitmap& bitmap)
{
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(bitmap.pixels().data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(),
                                                bitmap.width() * static_cast<int>(sizeof(Pixel))),
            cairo_surface_destroy};
}

cairo_pattern_t* withStops(cairo_pattern_t* gradient, const std::vector<GradientStop>& stops)
{
    for (const auto& [position, colour] : stops)
        cairo_pattern_add_color_stop_rgba(gradient, position, colour.blue() / 255.0, colour.green() / 255.0,
                                          colour.red() / 255.0, colour.alpha);
    return gradient;
}

// Red 255 with green 128 goes in as blue 1 and green 0.5; Cairo stores blue first, so the bytes
// read 255, 128, 0.
cairo_pattern_t* makePattern(Colour colour)
{
    return cairo_pattern_create_rgba(colour.blue() / 255.0, colour.green() / 255.0, colour.red() / 255.0, colour.alpha);
}

cairo_pattern_t* makePattern(const LinearGradient& gradient)
{
    const auto& [from, to, stops] = gradient;
    return withStops(cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops);
}

cairo_pattern_t* makePattern(const RadialGradient& gradient)
{
    const auto& [centre, radius, stops] = gradient;
    return withStops(cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops);
}

} // namespace

Painter::Painter(Bitmap& target) : _context(cairo_create(surfaceOver(target).get()))
{
    cairo_set_line_cap(_context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(_context, CAIRO_LINE_JOIN_ROUND);
}

void Painter::setTransform(const core::Matrix& transform)
{
    _transform = transform;
    // Lifts the empty clip that a flattening transform leaves behind, or nothing would be drawn
    // again.
    cairo_reset_clip(_context);
    if (std::isnormal(transform.determinant())) {
        const cairo_matrix_t matrix{transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty};
        cairo_set_matrix(_context, &matrix);
    } else {
        // Cairo would refuse the matrix and every call after it.
        cairo_new_path(_context);
        cairo_clip(_context);
    }
}

void Painter::setPaint(const Paint& paint)
{
    cairo_pattern_t* pattern = std::visit([](const auto& kind) { return makePattern(kind); }, paint);
    // Cairo ties a pattern to the matrix in force at this call, so `setTransform` has to come
    // before it.
    cairo_set_source(_context, pattern);
    cairo_pattern_destroy(pattern);
}

void Painter::fill(const Paint& paint)
{
    setPaint(paint);
    cairo_fill(_context);
}

void Painter::stroke(const Paint& paint, double thickness)
{
    setPaint(paint);
    cairo_set_line_width(_context, thickness);
    cairo_stroke(_context);
}

void Painter::drawBitmap(const Bitmap& source, const core::Matrix& placement, double alpha, bool smooth)
{
    if (source.isEmpty())
        return;
    // `cairo_restore` brings back the clip, matrix and source, but not `_transform`, nor a path
    // begun before this call.
    const core::Matrix outer = _transform;
    cairo_save(_context);
    setTransform(placement.then(outer));
    cairo_set_source_surface(_context, surfaceOver(source).get(), 0, 0);
    // Padding within a clip keeps an enlarged picture's edges from fading.
    cairo_pattern_set_extend(cairo_get_source(_context), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(_context), smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_new_path(_context);
    cairo_rectangle(_context, 0, 0, source.width(), source.height());
    cairo_clip(_context);
    cairo_paint_with_alpha(_context, alpha);
    cairo_restore(_context);
    _transform = outer;
}

} // namespace host
