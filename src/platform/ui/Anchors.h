#pragma once

#include "platform/ui/Placement.h"

namespace ui {

/// How far an edge or a centre lies from where it is measured: a plain number of units, `share` or `from`.
struct Offset {
    Offset(double distance) : units(distance) {}

    double units;
    /// Of the parent's width or height, added to the units.
    double fraction = 0;
    /// Measured from this sibling in place of the parent.
    core::Ref<const scene::DisplayObject> sibling;

    bool operator==(const Offset& other) const;
};

/// That fraction of the parent's width or height, plus some units.
Offset share(double fraction, double units = 0);
/// From the sibling's facing edge, or for a centre from its centre.
Offset from(const scene::DisplayObject& sibling, Offset offset = 0);

/// Where a control lies in a layout group. An edge is measured inwards from the group's padding, and a centre to the
/// right or down. Two opposite edges stretch the control, and without any anchor on an axis it stays where it is.
struct Anchors {
    std::optional<Offset> left;
    std::optional<Offset> right;
    std::optional<Offset> top;
    std::optional<Offset> bottom;
    std::optional<Offset> horizontalCentre;
    std::optional<Offset> verticalCentre;

    static Anchors fill(double margin = 0) { return {margin, margin, margin, margin}; }
    static Anchors centred() { return {.horizontalCentre = 0, .verticalCentre = 0}; }

    bool operator==(const Anchors&) const = default;
};

/// What a layout works on: the children that take part, and the parent's padding and size, as far as that is known.
struct LayoutJob {
    std::vector<View> children;
    Insets padding;
    Extent width;
    Extent height;
};

/// Places the children by their anchors, and gives the size that would hold them all.
core::Size arrangeByAnchors(const LayoutJob& job);

} // namespace ui
