/*
 * Measures and places children in one pass: `measure` and `layoutChildren` both run `arrange`,
 * which gathers the children that take part and hands them to the linear layout or, without one,
 * to the anchors.
 */
#include "platform/ui/LayoutGroup.h"

namespace ui {

namespace {

bool takesPart(const scene::DisplayObject& child)
{
    const auto* control = dynamic_cast<const Control*>(&child);
    return !control || control->isInLayout();
}

} // namespace

void LayoutGroup::onChildAdded(scene::DisplayObject& child)
{
    if (takesPart(child))
        invalidate();
}

core::Size LayoutGroup::arrange(Extent width, Extent height)
{
    LayoutJob job{.padding = padding(), .width = width, .height = height};
    for (const View& child : children())
        if (!isBackground(child) && takesPart(*child))
            job.children.push_back(child);
    return layout() ? layout()->arrange(job) : arrangeByAnchors(job);
}

} // namespace ui
