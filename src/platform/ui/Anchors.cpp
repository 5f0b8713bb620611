/*
 * Places children by their anchors in a single pass and works out the size that would hold them
 * all. AnchorPass handles a child after the siblings that its anchors name, since their bounds are
 * what it is measured from. For each axis, AxisAnchors turns the anchors into coordinates, first
 * to stretch the control and then, once its size is settled, to find its start. When the parent's
 * size is unknown, the margins at the end still count towards the size needed.
 */
#include "platform/ui/Anchors.h"

#include "platform/ui/Control.h"

namespace ui {

namespace {

struct Span {
    double start;
    double end;

    double centre() const { return (start + end) / 2; }
};

/// One axis of a control's anchors, in the parent's units.
class AxisAnchors {
public:
    AxisAnchors(Axis axis, const Anchors& anchors, const LayoutJob& job)
    {
        const Extent outer = axis.pick(job.width, job.height);
        // A fraction of an unknown size counts as nothing.
        const auto distance = [&](const Offset& offset) { return offset.units + offset.fraction * outer.value_or(0); };
        const auto spanOf = [&](const Offset& offset) {
            const core::Rect bounds = layoutBounds(*offset.sibling);
            return axis.pick(Span{bounds.x, bounds.right()}, Span{bounds.y, bounds.bottom()});
        };
        _startPadding = axis.pick(job.padding.left, job.padding.top);
        _endMargin = axis.pick(job.padding.right, job.padding.bottom);
        // The end means something only when the outer size is known, and the branches below use it
        // only then.
        const Span inner{_startPadding, outer.value_or(0) - _endMargin};

        if (const auto start = axis.pick(anchors.left, anchors.top))
            _start = (start->sibling ? spanOf(*start).end : inner.start) + distance(*start);
        if (const auto end = axis.pick(anchors.right, anchors.bottom)) {
            _needsSize = !outer;
            // In a parent 200 wide with padding 10, left 5 gives a start of 15 and right 5 an end
            // of 185, which stretches the control to 170.
            if (outer)
                _end = (end->sibling ? spanOf(*end).start : inner.end) - distance(*end);
            // The room to keep beyond the child's end: with padding 10, a distance of 5 and a
            // sibling 40 wide it is 55.
            _endMargin += distance(*end) + (end->sibling ? spanOf(*end).end - spanOf(*end).start : 0);
        }
        if (const auto centre = axis.pick(anchors.horizontalCentre, anchors.verticalCentre)) {
            if (outer || centre->sibling)
                _centre = (centre->sibling ? spanOf(*centre) : inner).centre() + distance(*centre);
            else
                _needsSize = true;
        }
    }

    Extent stretch() const { return _start && _end ? less(_end, *_start) : std::nullopt; }

    /// In a parent whose size is still unknown, what hangs on that size waits at the start.
    double startFor(double length, double current) const
    {
        // The start wins, since a child with both edges has already been stretched towards its
        // end. A centre counts only when neither edge gives a position.
        if (_start)
            return *_start;
        if (_end)
            return *_end - length;
        if (_centre)
            return *_centre - length / 2;
        return _needsSize ? _startPadding : current;
    }

    double endMargin() const { return _endMargin; }

private:
    Extent _start;
    Extent _end;
    Extent _centre;
    double _startPadding = 0;
    double _endMargin = 0;
    bool _needsSize = false;
};

class AnchorPass {
public:
    explicit AnchorPass(const LayoutJob& job) : _job(job), _visited(job.children.size()) {}

    core::Size run()
    {
        // Without children the padding alone is the size.
        _needed = _job.padding.around({});
        for (std::size_t index = 0; index < _job.children.size(); ++index)
            visit(index);
        return _needed;
    }

private:
    void visit(std::size_t index)
    {
        if (_visited[index])
            return;
        // Marked before the siblings are visited, so that anchors forming a ring do not recurse
        // forever. The child that closes the ring is measured from bounds its sibling had before
        // this pass placed it.
        _visited[index] = true;
        scene::DisplayObject& child = *_job.children[index];
        auto* control = dynamic_cast<Control*>(&child);
        // A child that is no control has no anchors. It stays where it is, but still counts
        // towards the size.
        const Anchors anchors = control ? control->anchors() : Anchors{};
        visitSiblings(anchors);

        const AxisAnchors across({Direction::Horizontal}, anchors, _job);
        const AxisAnchors down({Direction::Vertical}, anchors, _job);
        // Fitting may change the size, so it comes before the bounds are read.
        if (control)
            control->fit(across.stretch(), down.stretch());
        const core::Rect bounds = layoutBounds(child);
        const core::Point topLeft{across.startFor(bounds.width, bounds.x), down.startFor(bounds.height, bounds.y)};
        if (topLeft != core::Point{bounds.x, bounds.y})
            placeAt(child, topLeft);
        _needed.width = std::max(_needed.width, topLeft.x + bounds.width + across.endMargin());
        _needed.height = std::max(_needed.height, topLeft.y + bounds.height + down.endMargin());
    }

    void visitSiblings(const Anchors& anchors)
    {
        // A sibling that is not among the job's children is not visited, and is measured where it
        // lies.
        for (const auto* offset : {&anchors.left, &anchors.right, &anchors.top, &anchors.bottom,
                                   &anchors.horizontalCentre, &anchors.verticalCentre})
            if (*offset && (*offset)->sibling)
                for (std::size_t index = 0; index < _job.children.size(); ++index)
                    if ((*offset)->sibling == _job.children[index].get())
                        visit(index);
    }

    const LayoutJob& _job;
    std::vector<bool> _visited;
    core::Size _needed;
};

} // namespace

bool Offset::operator==(const Offset& other) const
{
    // Siblings are compared by identity, not by their looks or position.
    return units == other.units && fraction == other.fraction && sibling.get() == other.sibling.get();
}

Offset share(double fraction, double units)
{
    Offset offset(units);
    offset.fraction = fraction;
    return offset;
}

Offset from(const scene::DisplayObject& sibling, Offset offset)
{
    // The units and the fraction are kept, and the fraction remains one of the parent's size, not
    // of the sibling's.
    offset.sibling = sibling;
    return offset;
}

core::Size arrangeByAnchors(const LayoutJob& job)
{
    return AnchorPass(job).run();
}

} // namespace ui
