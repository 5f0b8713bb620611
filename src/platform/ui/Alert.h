#pragma once

#include "platform/ui/ButtonGroup.h"
#include "platform/ui/Label.h"

namespace ui {

struct AlertContent {
    std::string message;
    /// An empty one takes no room.
    std::string title;
    std::vector<ButtonItem> buttons;
    View icon;
};

/// A message for the pop-up stack, with a title and an icon above it and buttons below. Any of the buttons closes it,
/// and then runs its handler. The theme gives it its width.
class Alert : public LayoutGroup {
public:
    static constexpr std::string_view TITLE_STYLE = "alert-title";
    static constexpr std::string_view MESSAGE_STYLE = "alert-message";
    static constexpr std::string_view BUTTONS_STYLE = "alert-buttons";

    explicit Alert(AlertContent content, std::string_view messageStyle = MESSAGE_STYLE);

    const std::string& title() const { return _title->text(); }
    const std::string& message() const { return _message->text(); }
    void setMessage(std::string message) { _message->setText(std::move(message)); }
    const std::vector<std::shared_ptr<Button>>& buttons() const { return _buttons->buttons(); }

    /// Dispatches `CLOSE` and disposes the alert.
    void close();

private:
    std::shared_ptr<Label> _title;
    std::shared_ptr<Label> _message;
    std::shared_ptr<ButtonGroup> _buttons;
};

} // namespace ui
