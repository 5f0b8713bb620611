#include "platform/ui/ScrollText.h"

namespace ui {

ScrollText::ScrollText(std::string_view styleName)
    : ScrollContainer(styleName), _label(content().addChild(scene::make<Label>(LABEL_STYLE)))
{
    _label->setWrap(true);
    _label->setAnchors({.left = 0, .right = 0, .top = 0});
}

} // namespace ui
