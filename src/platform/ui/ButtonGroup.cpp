/*
 * Makes the buttons once from the items, and hands them the style name before each layout, as it
 * may be set after they are made.
 */
#include "platform/ui/ButtonGroup.h"

namespace ui {

ButtonGroup::ButtonGroup(std::string_view styleName, const std::vector<ButtonItem>& items) : LayoutGroup(styleName)
{
    setUnstyledLayout({.direction = Direction::Horizontal, .along = Align::Stretch, .across = Align::Centre});
    for (const ButtonItem& item : items) {
        const auto button = _buttons.emplace_back(addChild(scene::make<Button>("", item.label)));
        button->setName(item.name);
        button->setIcons({.up = item.icon, .down = item.downIcon});
        // The callback is copied, because the items belong to the caller and may be gone by the
        // time of a tap.
        button->listen(TRIGGERED, *this, [triggered = item.triggered] { triggered(); });
    }
}

void ButtonGroup::preLayout()
{
    for (const auto& button : _buttons)
        button->setStyleName(*_buttonStyleName);
}

} // namespace ui
