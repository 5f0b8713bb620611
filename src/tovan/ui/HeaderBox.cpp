/*
 * Lays out an icon and a count on a background, once, in the constructor. Derived classes choose
 * the width, the icon and where the count's letters must end.
 */
#include "tovan/ui/HeaderBox.h"

#include "tovan/ui/Art.h"
#include "tovan/ui/Styles.h"

#include <algorithm>

namespace tovan {

namespace {

constexpr double GAP = 2;
constexpr double COUNT_WIDTH = 45, COUNT_HEIGHT = 28;

} // namespace

HeaderBox::HeaderBox(double width, std::shared_ptr<scene::Image> icon, double countRoomRight)
    : _ground(art::HeaderItemBackTexture.Image()),
      _icon(addChild(std::move(icon))),
      _count(addChild(scene::make<ui::Label>(styles::BIG_WHITE_LEFT_LABEL)))
{
    setSize(width, HEIGHT);
    setBackground(_ground);
    _icon->setPosition(GAP, (HEIGHT - _icon->height()) / 2);
    // The icon has to be placed first, because the count starts from its right edge.
    _count->setPosition(_icon->bounds().right() + GAP, (HEIGHT - COUNT_HEIGHT) / 2);
    _count->setSize(COUNT_WIDTH, COUNT_HEIGHT);
    // With an icon 30 wide the count spans 34 to 79; letters that must end at 68 need a padding of
    // 11. A count that ends sooner gets 0, not a negative padding.
    _count->setPadding({.right = std::max(0.0, _count->bounds().right() - countRoomRight)});
}

} // namespace tovan
