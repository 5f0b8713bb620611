/*
 * Small builders that menu screens share: each creates a control under the given parent, styles it
 * and anchors it there.
 */
#include "tovan/screens/menu/MenuParts.h"

#include "lib/controls/ControlsHelper.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Divider.h"
#include "tovan/ui/ThemeRules.h"

namespace tovan {

namespace {

constexpr double MARGIN = 10;
constexpr double DIVIDER_WIDTH = 0.9 * MENU_COLUMN_WIDTH;

} // namespace

// The parent keeps the column alive as its child, so the returned reference is valid only while
// the column stays attached. The width is fixed, and the height follows the parent through the top
// and bottom anchors.
ui::LayoutGroup& AddMenuColumn(scene::Sprite& parent)
{
    const auto column = parent.addChild(scene::make<ui::LayoutGroup>());
    column->setWidth(MENU_COLUMN_WIDTH);
    column->setAnchors({.top = 0, .bottom = 0, .horizontalCentre = 0});
    return *column;
}

std::shared_ptr<ui::Label> AddLine(scene::Sprite& parent, std::string text, std::string_view style, ui::Offset top)
{
    auto label = lib::ControlsHelper::CreateLabel(std::move(text), style, parent);
    // Without wrapping the text stays on one line, so controls placed below at fixed offsets keep
    // their distance.
    label->setWrap(false);
    label->setAnchors({.left = MARGIN, .right = MARGIN, .top = top});
    return label;
}

void AddDivider(scene::Sprite& parent, ui::Offset top)
{
    const auto divider = parent.addChild(scene::make<Divider>());
    divider->setWidth(DIVIDER_WIDTH);
    divider->setAnchors({.top = top, .horizontalCentre = 0});
}

std::shared_ptr<ui::Button> AddBuildInfoButton(scene::Sprite& parent)
{
    auto button =
        lib::ControlsHelper::CreateButton({.label = GameClass::BuildInfo(),
                                           .handler = {parent, [] { GameClass::OnBuildInfoLabelTriggered(); }},
                                           .parent = parent,
                                           .name = "buildInfoButton"});
    button->setLabelFormat(theme::Lettering(14));
    // Caps the button at 428 - 10 = 418, so a long text cannot make it wider than the column.
    button->setMaxWidth(MENU_COLUMN_WIDTH - MARGIN);
    button->setAnchors({.bottom = 2, .horizontalCentre = 0});
    return button;
}

} // namespace tovan
