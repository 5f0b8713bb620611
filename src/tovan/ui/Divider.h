#pragma once

#include "platform/ui/Control.h"
#include "tovan/ui/Art.h"

namespace tovan {

/// The fine line between rows and sections, as a control that anchors can place and stretch.
class Divider final : public ui::Control {
public:
    Divider()
    {
        const auto line = art::slotDividerTexture.Image();
        setHeight(line->height());
        setBackground(line);
        setTouchable(false);
    }
};

} // namespace tovan
