#pragma once

#include "platform/ui/Anchors.h"

namespace ui {

/// Children one after the other, in a column or a row. Only controls can be stretched.
struct LinearLayout {
    Direction direction = Direction::Vertical;
    /// Negative to overlap.
    double gap = 0;
    /// Where the whole line lies. `Stretch` shares the room out in equal parts.
    Align along = Align::Start;
    Align across = Align::Start;

    /// Places the children, and gives the size that would hold them all.
    core::Size arrange(const LayoutJob& job) const;

    bool operator==(const LinearLayout&) const = default;
};

} // namespace ui
