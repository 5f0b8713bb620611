/*
 * Arranges a title between two rows of items. `preLayout` brings both rows up to date first, since
 * `measure` and `layoutChildren` build on their sizes. The right row is placed before the title,
 * whose room ends at that row.
 */
#include "platform/ui/Header.h"

namespace ui {

Header::Header(std::string_view styleName)
    : Control(styleName),
      _title(addChild(scene::make<Label>(TITLE_STYLE))),
      _left(addChild(scene::make<LayoutGroup>())),
      _right(addChild(scene::make<LayoutGroup>()))
{
}

void Header::setTitle(std::string title)
{
    _title->setText(std::move(title));
    invalidate();
}

void Header::preLayout()
{
    for (const auto& items : {_left, _right}) {
        items->setLayout(LinearLayout{.direction = Direction::Horizontal, .gap = *_gap, .across = Align::Centre});
        items->validate();
    }
}

core::Size Header::measure()
{
    const core::Size title = _title->fit({}, {});
    return padding().around({_left->width() + title.width + _right->width() + 2 * *_titleGap,
                             std::max({_left->height(), title.height, _right->height()})});
}

void Header::layoutChildren()
{
    const core::Rect box = contentRect();
    const double middle = box.centre().y;
    _left->setPosition(box.x, middle - _left->height() / 2);
    _right->setPosition(box.right() - _right->width(), middle - _right->height() / 2);

    // In a bar 400 wide without padding, with rows of 100 and 50 and a title gap of 10, the title
    // has 230 from x = 110. A title of 150 is centred at 125; one of 220 would be centred at 90
    // and so moves to 110.
    const double start = box.x + _left->width() + *_titleGap;
    const double room = std::max(0.0, _right->x() - *_titleGap - start);
    _title->setMaxWidth(room);
    const core::Size title = _title->fit({}, {});
    const double centred = (width() - title.width) / 2;
    _title->setPosition(std::max(start, std::min(centred, start + room - title.width)), middle - title.height / 2);
}

} // namespace ui
