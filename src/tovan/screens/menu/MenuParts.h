#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"

// What several menu screens are built from.

namespace tovan {

/// The narrowest canvas, for which the menus are laid out.
inline constexpr double MENU_COLUMN_WIDTH = 428;

/// A group of that width down the middle of the parent.
ui::LayoutGroup& AddMenuColumn(scene::Sprite& parent);
/// A label across the parent, but for a small margin.
std::shared_ptr<ui::Label> AddLine(scene::Sprite& parent, std::string text, std::string_view style, ui::Offset top);
/// A centred divider.
void AddDivider(scene::Sprite& parent, ui::Offset top);
/// Shows the version and the player's id at the bottom of the parent, and copies them when tapped.
std::shared_ptr<ui::Button> AddBuildInfoButton(scene::Sprite& parent);

} // namespace tovan
