/*
 * Draws an SVG document with librsvg and turns a failure to read or render it into an exception
 * that names the picture.
 */
#include "bake/engine/Svg.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace bake {

Image Svg::render(int scale) const
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
    Image image = Image::drawn(width, height, scale, [&](cairo_t* cairo) {
        const RsvgRectangle viewport{0, 0, 1.0 * width, 1.0 * height};
        // Without a handle the error is already set, and GLib does not allow a set error to be
        // passed on.
        if (handle)
            rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    });
    if (error) {
        const std::string message = name + ": " + error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
    return image;
}

} // namespace bake
