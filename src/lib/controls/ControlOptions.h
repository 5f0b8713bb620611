#pragma once

#include "lib/controls/SoundGroups.h"
#include "platform/scene/Texture.h"
#include "platform/ui/Button.h"

// What the factories of `ControlsHelper` take. Anything left out stays as the kit and the theme have it.

namespace lib {

/// Given as `this`, a reference or a shared pointer.
using Parent = core::Ref<scene::Sprite>;
/// `{*this, &Screen::OnTap}`; the method or lambda takes the event or nothing.
using TapHandler = core::Callback<core::Event&>;

/// Any display object, or a texture to make an image of.
struct Icon {
    Icon() = default;
    Icon(scene::TexturePtr texture);
    template <class Picture>
    Icon(const Picture& picture) requires requires
    {
        picture.operator scene::TexturePtr();
    } : Icon(picture.operator scene::TexturePtr()) {}
    template <std::derived_from<scene::DisplayObject> T>
    Icon(std::shared_ptr<T> object) : view(std::move(object))
    {
    }

    ui::View view;
};

struct ButtonOptions {
    std::string label;
    std::string_view style;
    TapHandler handler;
    Parent parent;
    Icon icon;
    Icon downIcon;
    Icon disabledIcon;
    Icon selectedIcon;
    Icon selectedDownIcon;
    std::optional<ui::IconPosition> iconPosition;
    /// Empty for silence.
    std::string_view soundGroup = BUTTON_SOUNDS;
    /// For a button that has no label to be known by.
    std::string name;
};

struct SwitchOptions {
    bool selected = false;
    std::string onText;
    std::string offText;
    std::string_view style;
    TapHandler handler;
    Parent parent;
    std::string name;
};

struct ProgressBarOptions {
    std::optional<double> value;
    std::optional<double> minimum;
    std::optional<double> maximum;
    std::string_view style;
    Parent parent;
};

struct Position {
    double x = 0;
    double y = 0;
    /// Makes (x, y) the centre of the object as it is once it has its size.
    bool centrePivot = false;
    std::optional<double> width;
    std::optional<double> height;
};

/// Chooses an alert's default title.
enum class AlertType { ALERT_ERROR, ALERT_STOP, ALERT_WARNING, ALERT_INFO, ALERT_SUCCESS };

struct AlertOptions {
    std::string message;
    /// None for the type's own title, and empty for no title.
    std::optional<std::string> title;
    AlertType type = AlertType::ALERT_INFO;
    Icon icon;
    /// For a message that may be in any script, such as one with a player's name in it.
    bool internationalText = false;
};

struct AlertButton {
    std::string label;
    core::Callback<> triggered;
    /// Among several buttons, the one that the back key chooses.
    bool backButtonDefault = false;
    Icon defaultIcon;
};

} // namespace lib
