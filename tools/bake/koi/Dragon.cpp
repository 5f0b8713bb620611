/*
 * Paints the dragon once with key colours and once with black in their place, and works out the
 * game's layers from the difference at each pixel. The body supplies the trunk, while the parts
 * supply what lies behind and in front of it.
 */
#include "bake/koi/Dragon.h"

#include <stdexcept>

namespace bake::koi {
namespace {

const Svg& partNamed(const std::vector<Svg>& parts, const std::string& name)
{
    const auto found = std::ranges::find(parts, name, &Svg::name);
    if (found == parts.end())
        throw std::runtime_error("the dragon's parts.svg has no picture " + name);
    return *found;
}

Svg withoutKeyColours(Svg part)
{
    // Only this exact spelling is replaced. Blue is missing here because paintDragon hands the
    // skin colour to the body itself.
    for (const std::string_view key : {"#FF0000", "#00FF00"}) {
        for (std::size_t at = part.text.find(key); at != std::string::npos; at = part.text.find(key))
            part.text.replace(at, key.size(), "#000000");
    }
    return part;
}

Image eachPixel(const Image& like, const std::function<Colour(int, int)>& colourAt)
{
    return Image::shaded(like.width(), like.height(), 1,
                         [&](Point pixel) { return colourAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y)); });
}

Image paintDragon(const std::vector<Svg>& parts, const DragonBody& body, bool isKeyed)
{
    const auto render = [&](const char* name) {
        // The 2 must match the SCALE by which DragonBody sizes its maps, as both are addressed by
        // the same pixels.
        return (isKeyed ? partNamed(parts, name) : withoutKeyColours(partNamed(parts, name))).render(2);
    };
    Image canvas = render("behind");
    body.paint(canvas, render("crest"), Colour::hex(isKeyed ? 0x0000FF : 0));
    const Image shadow = render("shadow");
    const Image front = render("front");
    return eachPixel(canvas, [&](int x, int y) {
        const Colour below = canvas.at(x, y);
        // Ink faded to the alpha below darkens only what is painted and leaves the empty
        // background clear.
        return front.at(x, y).over(below.mixed(INK.faded(below.a), shadow.at(x, y).a));
    });
}

} // namespace

Dragon::Dragon(const std::vector<Svg>& parts, const core::Value& spine)
    : _body(spine, partNamed(parts, "front").width, partNamed(parts, "front").height),
      _keyed(paintDragon(parts, _body, true)),
      _blank(paintDragon(parts, _body, false))
{
}

Colour Dragon::sharesAt(int x, int y) const
{
    const Colour keyed = _keyed.at(x, y);
    const Colour blank = _blank.at(x, y);
    return {std::max(keyed.r - blank.r, 0.0), std::max(keyed.g - blank.g, 0.0), std::max(keyed.b - blank.b, 0.0)};
}

Image Dragon::overlay() const
{
    return eachPixel(_blank, [this](int x, int y) {
        const Colour shares = sharesAt(x, y);
        const double cover = 1 - shares.r - shares.g - shares.b;
        // Black adds no light, so the blank painting holds the overlay's colour times its cover.
        // With shares adding up to 0.75 the cover is 0.25, and the colour is scaled by 4 to make
        // up for it.
        return cover > 0 ? _blank.at(x, y).tinted({1 / cover, 1 / cover, 1 / cover, cover}) : Colour{};
    });
}

Image Dragon::wearing(const Pattern& pattern) const
{
    return eachPixel(_blank, [&](int x, int y) {
        const Colour shares = sharesAt(x, y);
        const double spot = shares.g + (shares.b > 0 ? shares.b * pattern.at(_body.skinPointAt(x, y)) : 0);
        // Shares of 0.2, 0.1 and 0.5 under a full pattern give a spot of 0.6 out of 0.8, so 0.75
        // of the alpha. A spot above 0 also means that the divisor is not 0.
        return WHITE.faded(spot > 0 ? spot / (shares.r + shares.g + shares.b) * _blank.at(x, y).a : 0);
    });
}

} // namespace bake::koi
