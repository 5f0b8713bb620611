#include "platform/ui/LayoutGroup.h"

namespace ui {

core::Size LayoutGroup::arrange(Extent width, Extent height)
{
    LayoutJob job{.padding = padding(), .width = width, .height = height};
    for (const View& child : children()) {
        const auto* control = dynamic_cast<const Control*>(child.get());
        if (!isBackground(child) && (!control || control->isInLayout()))
            job.children.push_back(child);
    }
    return layout() ? layout()->arrange(job) : arrangeByAnchors(job);
}

} // namespace ui
