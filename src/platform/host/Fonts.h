#pragma once

#include "platform/host/TextFormat.h"

#include <pango/pangocairo.h>

#include <memory>

// Our fonts as Pango knows them; private to this layer.

namespace host::fonts {

/// Of the main font, as parts of its size. Every script is set on lines of this height.
inline constexpr double ASCENT = 1.0;
inline constexpr double DESCENT = 0.25;

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

/// Unhinted, so that its measures hold at every scale.
Layout makeLayout();
/// Makes the bytes from `start` to `end` take the format's font and spacing.
void applyFormat(PangoAttrList* attributes, const TextFormat& format, std::size_t start, std::size_t end);
void setLanguage(std::string_view language);
/// Gives the control characters of the text no glyph and no width, since they are not meant to be seen: those of C0
/// but tab and the line ends, DEL and those of C1. They stay in the text, so its offsets hold.
void hideControls(PangoAttrList* attributes, std::string_view text);
/// Whether the font's glyphs are pictures in their own colours, as emoji are, rather than outlines to fill.
bool drawsInColour(PangoFont* font);

} // namespace host::fonts
