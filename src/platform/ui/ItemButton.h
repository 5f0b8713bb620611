#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace ui {

/// A button for the rows of a list: an icon and a label, and at the right end an accessory or a second text. It only
/// borrows its icon and its accessory, which belong to the item, and does not dispose them.
class ItemButton : public Button {
public:
    /// Of the label that shows the accessory text.
    static constexpr std::string_view ACCESSORY_STYLE = "item-button-accessory";

    explicit ItemButton(std::string_view styleName = {});

    void setAccessory(View accessory) { _accessory = std::move(accessory); }
    /// Shown when there is no accessory.
    void setAccessoryText(std::string text);

protected:
    core::Size reservedRoom() override;
    void layoutChildren() override;
    void onDispose() override;

private:
    View currentAccessory() const;

    std::shared_ptr<Label> _accessoryLabel;
    Styled<View> _accessory{*this};
    ViewSlot _accessorySlot;
};

} // namespace ui
