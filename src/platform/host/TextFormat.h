#pragma once

#include "platform/core/Geometry.h"
#include "platform/host/Colour.h"

#include <optional>
#include <string>

namespace host {

enum class TextAlign { Left, Centre, Right };

/// A soft copy of the text behind it; without an offset, a glow.
struct TextShadow {
    Colour colour{0x000000, 0.5};
    core::Point offset{0, 1};
    double blur = 1;

    bool operator==(const TextShadow&) const = default;
};

struct TextOutline {
    Colour colour;
    /// How far it reaches beyond the letters.
    double thickness = 1;

    bool operator==(const TextOutline&) const = default;
};

/// How a text looks. Lengths are in units.
struct TextFormat {
    /// Every name gives the one family we ship, with fall-backs for other scripts; a name that speaks of a heavy weight
    /// ("Bold", "800wt") gives its bold.
    std::string font;
    /// The height of the em square.
    double size = 16;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::uint32_t colour = 0x000000;
    TextAlign align = TextAlign::Left;
    double letterSpacing = 0;
    /// Extra room between lines.
    double leading = 0;
    std::optional<TextShadow> shadow;
    std::optional<TextOutline> outline;

    bool operator==(const TextFormat&) const = default;
};

} // namespace host
