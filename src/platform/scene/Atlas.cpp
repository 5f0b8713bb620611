/*
 * Cuts a texture into named regions. The constructor checks each entry in pixels and then converts
 * it to the texture's units; one bad entry throws, so there is never a partly filled atlas.
 */
#include "platform/scene/Atlas.h"

#include <fmt/format.h>

#include <stdexcept>

namespace scene {

Atlas::Atlas(const Texture& texture, const core::Value& description, std::string_view sourceName)
{
    const core::Value& entries = description["SubTexture"];
    if (!entries.isList())
        throw std::runtime_error(fmt::format("{} lists no regions", sourceName));

    const double scale = texture.scale();
    // Rounded because 301 pixels at scale 3 are 100.333 units, and multiplying back may fall just
    // short of 301 and reject a region that touches the edge.
    const core::Rect whole{0, 0, std::round(texture.width() * scale), std::round(texture.height() * scale)};
    for (const core::Value& entry : entries.items()) {
        const std::string name = entry["name"].toText();
        const core::Rect pixels{entry["x"].toNumber(), entry["y"].toNumber(), entry["width"].toNumber(),
                                entry["height"].toNumber()};
        const bool fits = pixels.x >= 0 && pixels.y >= 0 && pixels.right() <= whole.width &&
                          pixels.bottom() <= whole.height && !pixels.isEmpty();
        if (!fits)
            throw std::runtime_error(fmt::format("{}: region \"{}\" is not within its picture", sourceName, name));
        // At scale 2, pixel 64 becomes unit 32. When a name occurs twice, the later entry wins.
        _regions[name] =
            texture.region({pixels.x / scale, pixels.y / scale, pixels.width / scale, pixels.height / scale});
    }
}

TexturePtr Atlas::texture(std::string_view name) const
{
    const auto found = _regions.find(name);
    return found == _regions.end() ? nullptr : found->second;
}

} // namespace scene
