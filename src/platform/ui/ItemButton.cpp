/*
 * Adds an accessory at the right end of a button, reserving its room before the base class lays
 * out the rest. The accessory is placed after that, and on disposal borrowed views are taken out
 * first.
 */
#include "platform/ui/ItemButton.h"

namespace ui {

ItemButton::ItemButton(std::string_view styleName)
    : Button(styleName), _accessoryLabel(scene::make<Label>(ACCESSORY_STYLE))
{
}

void ItemButton::setAccessoryText(std::string text)
{
    _accessoryLabel->setText(std::move(text));
    invalidate();
}

core::Size ItemButton::reservedRoom()
{
    const View accessory = currentAccessory();
    return accessory ? Insets{.left = gap()}.around(sizeOf(accessory)) : core::Size{};
}

void ItemButton::layoutChildren()
{
    Button::layoutChildren();
    _accessorySlot.show(*this, currentAccessory());
    if (const View& accessory = _accessorySlot.view()) {
        const core::Rect box = contentRect();
        centreAt(*accessory, {box.right() - sizeOf(accessory).width / 2, box.centre().y});
    }
}

void ItemButton::onDispose()
{
    // Detached before the base class disposes the button, so they outlive it. A view that has
    // since moved to another parent is left there.
    for (const View& borrowed : {icons().up, *_accessory})
        if (contains(borrowed.get()))
            borrowed->removeFromParent();
    Button::onDispose();
}

View ItemButton::currentAccessory() const
{
    // With neither an accessory nor a text the result is an empty view, which reserves no room.
    return *_accessory || _accessoryLabel->text().empty() ? *_accessory : _accessoryLabel;
}

} // namespace ui
