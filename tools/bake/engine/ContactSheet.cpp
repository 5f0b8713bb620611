/*
 * Gives each picture its place as it is added, from left to right in rows, and draws nothing until
 * render. Rows follow the order of adding.
 */
#include "bake/engine/ContactSheet.h"

#include <cairo.h>

namespace bake {
namespace {

// In pixels.
constexpr int GAP = 8;
constexpr int LABEL_HEIGHT = 18;
constexpr int LETTER_WIDTH = 7;
constexpr int FONT_SIZE = 12;

} // namespace

void ContactSheet::add(std::string label, Image picture)
{
    const int width = std::max(picture.width(), static_cast<int>(label.size()) * LETTER_WIDTH) + GAP;
    _width = std::max(_width, width + GAP);
    // At 1800 wide, pictures of 600 with short labels take 608 each, and a third would end at 1216
    // + 608 + 8 = 1832, so it starts a new row below everything so far.
    if (_cursor.x + width + GAP > _width)
        _cursor = {0, 1.0 * _height};
    _height = std::max(_height, static_cast<int>(_cursor.y) + picture.height() + LABEL_HEIGHT + GAP);
    _items.push_back({std::move(label), std::move(picture), _cursor + core::Point{GAP, LABEL_HEIGHT}});
    _cursor.x += width;
}

Image ContactSheet::render() const
{
    Image sheet = Image::drawn(_width, _height + GAP, 1, [this](cairo_t* cairo) {
        cairo_set_source_rgb(cairo, _background.r, _background.g, _background.b);
        cairo_paint(cairo);
        // Green weighs most in brightness, so it alone decides between black and white ink.
        const double ink = _background.g > 0.7 ? 0 : 1;
        cairo_set_source_rgb(cairo, ink, ink, ink);
        cairo_set_font_size(cairo, FONT_SIZE);
        for (const Item& item : _items) {
            cairo_move_to(cairo, item.corner.x, item.corner.y - (LABEL_HEIGHT - FONT_SIZE));
            cairo_show_text(cairo, item.label.c_str());
        }
    });
    for (const Item& item : _items)
        sheet.paint(item.picture, core::Matrix::translation(item.corner.x, item.corner.y));
    return sheet;
}

} // namespace bake
