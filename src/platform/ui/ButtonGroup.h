#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"

namespace ui {

struct ButtonItem {
    std::string label;
    core::Callback<> triggered;
    View icon;
    View downIcon;
    /// For a button that has no label to be known by.
    std::string name;
};

/// A button for each item, side by side and equally wide unless the theme lays them out otherwise.
class ButtonGroup final : public LayoutGroup {
public:
    explicit ButtonGroup(std::string_view styleName = {}, const std::vector<ButtonItem>& items = {});

    const std::vector<std::shared_ptr<Button>>& buttons() const { return _buttons; }
    void setButtonStyleName(std::string_view name) { _buttonStyleName = std::string(name); }

private:
    void preLayout() override;

    std::vector<std::shared_ptr<Button>> _buttons;
    Styled<std::string> _buttonStyleName{*this};
};

} // namespace ui
