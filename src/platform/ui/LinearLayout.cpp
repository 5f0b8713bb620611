/*
 * Lays out a line in two passes: the first fits the controls and adds up the sizes, the second
 * places each child by its size, and the total goes back with the padding around it.
 */
#include "platform/ui/LinearLayout.h"

#include "platform/ui/Control.h"

namespace ui {

core::Size LinearLayout::arrange(const LayoutJob& job) const
{
    if (job.children.empty())
        return job.padding.around({});
    const Axis axis{direction};
    const Extent innerWidth = less(job.width, job.padding.horizontal());
    const Extent innerHeight = less(job.height, job.padding.vertical());
    const Extent roomAlong = axis.pick(innerWidth, innerHeight);
    const Extent roomAcross = axis.pick(innerHeight, innerWidth);
    const auto count = static_cast<double>(job.children.size());
    const double gaps = gap * (count - 1);

    Extent fitAlong;
    // With 320 of room, three children and a gap of 10, each gets (320 - 20) / 3 = 100. Without a
    // given room there is nothing to share, and the length is left to each control.
    if (along == Align::Stretch && roomAlong)
        fitAlong = std::max(0.0, *roomAlong - gaps) / count;
    const Extent fitAcross = across == Align::Stretch ? roomAcross : std::nullopt;

    double sum = 0;
    double longest = 0;
    double breadth = 0;
    for (const View& child : job.children) {
        if (auto* control = dynamic_cast<Control*>(child.get()))
            control->fit(axis.pick(fitAlong, fitAcross), axis.pick(fitAcross, fitAlong));
        const core::Size size = sizeOf(child);
        sum += axis.along(size);
        longest = std::max(longest, axis.along(size));
        breadth = std::max(breadth, axis.across(size));
    }

    const core::Point origin{job.padding.left, job.padding.top};
    double next = alignedOffset(along, sum + gaps, roomAlong.value_or(sum + gaps));
    for (const View& child : job.children) {
        const core::Size size = sizeOf(child);
        placeAt(*child,
                origin + axis.point(next, alignedOffset(across, axis.across(size), roomAcross.value_or(breadth))));
        next += axis.along(size) + gap;
    }
    // Stretched children count as long as the longest, so that the size asked for still holds it
    // after equal sharing: lengths of 40 and 60 need 120 and not 100, plus the gap.
    return job.padding.around(axis.size((along == Align::Stretch ? longest * count : sum) + gaps, breadth));
}

} // namespace ui
