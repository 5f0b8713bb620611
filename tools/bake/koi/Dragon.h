#pragma once

#include "bake/koi/DragonBody.h"
#include "bake/koi/Pattern.h"

namespace bake::koi {

/// The dragon, split into the three layers that the game tints and stacks: mask, pattern and overlay, all at 2x.
/// It is painted twice, once with red, green and blue standing for the base colour, the spot colour and patterned
/// skin, and once with black for all three. The difference tells how much of each shows at a pixel, and the black
/// painting is what is left for the overlay. One is shared by all the dragon's jobs.
class Dragon final {
public:
    /// The parts are "behind", "crest", "shadow" and "front".
    Dragon(const std::vector<Svg>& parts, const core::Value& spine);

    /// Only its alpha counts.
    const Image& mask() const { return _blank; }
    Image overlay() const;
    Image wearing(const Pattern& pattern) const;

private:
    /// The shares of base colour, spot colour and patterned skin, as r, g and b.
    Colour sharesAt(int x, int y) const;

    DragonBody _body;
    Image _keyed;
    Image _blank;
};

} // namespace bake::koi
