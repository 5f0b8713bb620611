#include "platform/ui/ProgressBar.h"

namespace ui {

void ProgressBar::layoutChildren()
{
    const double range = maximum() - minimum();
    core::Rect filled = contentRect();
    filled.width *= range > 0 ? std::min((value() - minimum()) / range, 1.0) : 0;
    _fillSlot.show(*this, filled.width > 0 ? *_fill : nullptr, filled);
}

} // namespace ui
