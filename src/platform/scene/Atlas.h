#pragma once

#include "platform/core/Value.h"
#include "platform/scene/Texture.h"

#include <map>

namespace scene {

/// The named regions of one texture, as docs/atlases.md describes them. The texture may itself be a region of another.
class Atlas final {
public:
    using Regions = std::map<std::string, TexturePtr, std::less<>>;

    /// Throws, naming the source, when the description lists no regions or one that lies outside the texture.
    Atlas(const Texture& texture, const core::Value& description, std::string_view sourceName = "atlas");

    /// Null when there is none of that name.
    TexturePtr texture(std::string_view name) const;
    const Regions& regions() const { return _regions; }

private:
    Regions _regions;
};

} // namespace scene
