#pragma once

#include "bake/engine/Image.h"

namespace bake {

/// Lays pictures out in labelled rows on a plain background, for a person to look over.
class ContactSheet final {
public:
    /// The width is in pixels; the sheet grows when a picture is wider.
    explicit ContactSheet(Colour background, int width = 1800) : _background(background), _width(width) {}

    void add(std::string label, Image picture);
    Image render() const;

private:
    struct Item {
        std::string label;
        Image picture;
        core::Point corner;
    };

    Colour _background;
    int _width;
    int _height = 0;
    core::Point _cursor;
    std::vector<Item> _items;
};

} // namespace bake
