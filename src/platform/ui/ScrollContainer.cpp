#include "platform/ui/ScrollContainer.h"

namespace ui {

ScrollContainer::ScrollContainer(std::string_view styleName, Direction direction)
    : Scroller(styleName), _direction(direction), _content(scrolled().addChild(scene::make<LayoutGroup>()))
{
    _content->listen(RESIZE, *this, &ScrollContainer::invalidate);
}

core::Size ScrollContainer::measure()
{
    return fitContent(givenWidth(), givenHeight());
}

double ScrollContainer::layoutContent()
{
    _content->setPosition(padding().left, padding().top);
    return Axis{_direction}.along(fitContent(width(), height()));
}

core::Size ScrollContainer::fitContent(Extent width, Extent height)
{
    const Axis axis{_direction};
    return padding().around(_content->fit(axis.pick(Extent(), less(width, padding().horizontal())),
                                          axis.pick(less(height, padding().vertical()), Extent())));
}

} // namespace ui
