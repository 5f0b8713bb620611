/*
 * Builds the alert once in its constructor; the title and the button group exist even when they
 * are empty, so that the accessors work, but are then not added as children.
 */
#include "platform/ui/Alert.h"

#include "platform/scene/Stage.h"

namespace ui {

namespace {

/// Of the stage's height. A longer message shrinks, so that the buttons stay within reach.
constexpr double HIGHEST_MESSAGE = 0.6;

} // namespace

Alert::Alert(AlertContent content, std::string_view messageStyle)
    : _title(scene::make<Label>(TITLE_STYLE, std::move(content.title))),
      _message(scene::make<Label>(messageStyle, std::move(content.message)))
{
    setUnstyledLayout({.across = Align::Stretch});
    // Each handler is copied into its wrapper before the wrapper replaces it. This has to happen
    // before the button group is made from the items.
    for (ButtonItem& item : content.buttons)
        item.triggered = {*this, [this, handler = item.triggered] {
                              close();
                              handler();
                          }};
    _buttons = scene::make<ButtonGroup>(BUTTONS_STYLE, content.buttons);
    _message->setWrap(true);
    _message->setMaxHeight(scene::Stage::current().stageHeight() * HIGHEST_MESSAGE);

    if (!title().empty())
        addChild(_title);
    if (content.icon) {
        const auto iconRow = addChild(scene::make<LayoutGroup>());
        iconRow->setLayout(LinearLayout{.across = Align::Centre});
        iconRow->addChild(content.icon);
    }
    addChild(_message);
    if (!buttons().empty())
        addChild(_buttons);
}

void Alert::close()
{
    // Keeps the alert alive to the end of this method, even if a listener or the disposal drops
    // its last other owner.
    const auto keepAlive = core::pin(*this);
    dispatch(CLOSE);
    dispose();
}

} // namespace ui
