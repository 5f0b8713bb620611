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
    /// The count's box lies just right of the icon, but its letters end where the room for them does, and a long
    /// number shrinks to stay within that.
    HeaderBox(double width, std::shared_ptr<scene::Image> icon, double countRoomRight);

    const ui::View _ground;
    const std::shared_ptr<scene::Image> _icon;

private:
    std::shared_ptr<ui::Label> _count;
};

} // namespace tovan
