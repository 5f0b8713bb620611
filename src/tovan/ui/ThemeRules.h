#pragma once

#include "platform/host/TextFormat.h"
#include "platform/ui/Theme.h"
#include "tovan/ui/Styles.h"

/// The rules that make up the theme.
namespace tovan::theme {

/// The game's lettering. A light colour gets a dark rim and halo and a dark colour a pale one, so that either reads on
/// the water.
host::TextFormat Lettering(double size, std::uint32_t colour = styles::WHITE,
                           host::TextAlign align = host::TextAlign::Centre, bool bold = true);

void DefineLabels(ui::Theme& theme);
void DefineButtons(ui::Theme& theme);
void DefineControls(ui::Theme& theme);

} // namespace tovan::theme
