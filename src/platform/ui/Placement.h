#pragma once

#include "platform/scene/Sprite.h"

namespace ui {

/// Any display object that a control shows as one of its parts: a skin, an icon, a bar.
using View = std::shared_ptr<scene::DisplayObject>;

/// A length that is either given or left to the content.
using Extent = std::optional<double>;

enum class Direction { Vertical, Horizontal };
enum class Align { Start, Centre, End, Stretch };

struct Insets {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;

    static Insets all(double inset) { return {inset, inset, inset, inset}; }
    static Insets symmetric(double sides, double ends) { return {sides, sides, ends, ends}; }

    double horizontal() const { return left + right; }
    double vertical() const { return top + bottom; }
    core::Size around(core::Size size) const { return {size.width + horizontal(), size.height + vertical()}; }
    core::Rect inside(core::Size size) const;

    bool operator==(const Insets&) const = default;
};

/// Lets one piece of code work in either direction: "along" is the direction, "across" the other one.
struct Axis {
    Direction direction;

    template <class T>
    T pick(T horizontal, T vertical) const
    {
        return direction == Direction::Horizontal ? horizontal : vertical;
    }
    double along(core::Point point) const { return pick(point.x, point.y); }
    double across(core::Point point) const { return pick(point.y, point.x); }
    double along(core::Size size) const { return pick(size.width, size.height); }
    double across(core::Size size) const { return pick(size.height, size.width); }
    core::Point point(double along, double across) const { return {pick(along, across), pick(across, along)}; }
    core::Size size(double along, double across) const { return {pick(along, across), pick(across, along)}; }
};

/// What is left of the extent, and never less than nothing.
Extent less(Extent extent, double taken);
/// Where something of that length begins in the room.
double alignedOffset(Align align, double length, double room);

/// The room that an object takes in its parent: its bounds, unless it is a control whose scale is only an effect.
core::Rect layoutBounds(const scene::DisplayObject& object);

// These go by that room, so an object's pivot makes no difference.

/// No size for no view.
core::Size sizeOf(const View& view);
void placeAt(scene::DisplayObject& object, core::Point topLeft);
void centreAt(scene::DisplayObject& object, core::Point centre);
void stretchOver(scene::DisplayObject& object, const core::Rect& rect);

/// A place among a sprite's children that shows one view at a time. A view that is replaced is not disposed.
class ViewSlot final {
public:
    /// Puts the view behind the other children. Null shows nothing.
    void show(scene::Sprite& parent, const View& view);
    /// Shows the view stretched over the rectangle.
    void show(scene::Sprite& parent, const View& view, const core::Rect& rect);
    const View& view() const { return _view; }

private:
    View _view;
};

} // namespace ui
