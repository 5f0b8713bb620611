#pragma once

#include "platform/scene/Image.h"
#include "platform/ui/Label.h"

namespace tovan {

/// The base of the small boxes in which headers show a currency: an icon and a count on a dark ground.
class HeaderBox : public ui::Control {
public:
    static constexpr double HEIGHT = 38;

    void UpdateValue(int count) { _count->setText(std::to_string(count)); }

protected:
    /// The count takes the room between the icon and the right margin, and shrinks to stay within it.
    HeaderBox(double width, std::shared_ptr<scene::Image> icon, double rightMargin);

    const ui::View _ground;
    const std::shared_ptr<scene::Image> _icon;

private:
    std::shared_ptr<ui::Label> _count;
};

} // namespace tovan
