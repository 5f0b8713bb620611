/*
 * Works out where things go and puts them there. `layoutBounds` decides what room an object takes,
 * and measuring, placing and centring build on it, so a control scaled for an effect keeps its
 * place in a layout.
 */
#include "platform/ui/Placement.h"

#include "platform/ui/Control.h"

namespace ui {

core::Rect Insets::inside(core::Size size) const
{
    return {left, top, std::max(0.0, size.width - horizontal()), std::max(0.0, size.height - vertical())};
}

Extent less(Extent extent, double taken)
{
    return extent ? Extent(std::max(0.0, *extent - taken)) : std::nullopt;
}

double alignedOffset(Align align, double length, double room)
{
    // In a room of 100, a length of 60 begins at 20 when centred and at 40 at the end. A centred
    // 140 begins at -20 and sticks out equally on both sides.
    return align == Align::Centre ? (room - length) / 2 : align == Align::End ? room - length : 0;
}

core::Rect layoutBounds(const scene::DisplayObject& object)
{
    const auto* control = dynamic_cast<const Control*>(&object);
    if (!control || !control->scalesForEffect())
        return object.bounds();
    // Leaves the scale out: a position of (50, 40) with a pivot of (10, 10) gives the corner (40,
    // 30).
    const core::Point corner = object.position() - object.pivot();
    return {corner.x, corner.y, object.width(), object.height()};
}

core::Size sizeOf(const View& view)
{
    return view ? layoutBounds(*view).size() : core::Size{};
}

void placeAt(scene::DisplayObject& object, core::Point topLeft)
{
    const core::Rect bounds = layoutBounds(object);
    object.setPosition(topLeft + (object.position() - core::Point{bounds.x, bounds.y}));
}

void centreAt(scene::DisplayObject& object, core::Point centre)
{
    object.setPosition(centre + (object.position() - layoutBounds(object).centre()));
}

void stretchOver(scene::DisplayObject& object, const core::Rect& rect)
{
    object.setSize(rect.width, rect.height);
    placeAt(object, {rect.x, rect.y});
}

void ViewSlot::show(scene::Sprite& parent, const View& view)
{
    if (_view && _view != view)
        parent.removeChild(*_view);
    // A view that is already disposed counts as none.
    _view = view && !view->isDisposed() ? view : nullptr;
    if (_view && _view->parent() != &parent)
        parent.addChildAt(_view, 0);
}

void ViewSlot::show(scene::Sprite& parent, const View& view, const core::Rect& rect)
{
    show(parent, view);
    if (_view)
        stretchOver(*_view, rect);
}

} // namespace ui
