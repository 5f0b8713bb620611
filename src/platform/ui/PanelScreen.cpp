/*
 * Arranges three parts by anchors: the content's top hangs on the header and its bottom on the
 * footer, so `setFooter` sets the content's anchors anew each time.
 */
#include "platform/ui/PanelScreen.h"

namespace ui {

PanelScreen::PanelScreen(std::string_view styleName)
    : Screen(styleName), _content(addChild(scene::make<LayoutGroup>())), _header(addChild(scene::make<Header>()))
{
    _header->setAnchors({.left = 0, .right = 0, .top = 0});
    setFooter(nullptr);
}

void PanelScreen::setFooter(std::shared_ptr<Control> footer)
{
    // Passing the present footer again must not dispose it.
    if (_footer && _footer != footer)
        _footer->dispose();
    _footer = std::move(footer);
    if (_footer)
        addChild(_footer)->setAnchors({.left = 0, .right = 0, .bottom = 0});
    _content->setAnchors({.left = 0, .right = 0, .top = from(*_header), .bottom = _footer ? from(*_footer) : 0});
}

} // namespace ui
