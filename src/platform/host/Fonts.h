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

} // namespace host::fonts
