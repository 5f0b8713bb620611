/*
 * Ties a friend collection to the list that displays it: frame events drive the filling, and
 * button presses in rows are passed on as the control's own event.
 */
#include "tovan/screens/social/ListControlFriendsClass.h"

#include "platform/scene/Tween.h"
#include "platform/ui/List.h"
#include "tovan/screens/menu/MenuParts.h"
#include "tovan/screens/social/ListItemRendererFriendBaseClass.h"

namespace tovan {

void ListControlFriendsClass::initialize()
{
    using Row = ListItemRendererFriendBaseClass;
    constexpr double FIRST_FILL_SECONDS = 0.4;

    setWidth(MENU_COLUMN_WIDTH);
    listen(ENTER_FRAME, *_provider, &ListCollectionFriendsClass::EnterFrameHandler);
    // Until this first call the frame handler has nothing to fill and returns at once.
    scene::delayCall(FIRST_FILL_SECONDS, {*_provider, &ListCollectionFriendsClass::UpdateFriendsList});

    const auto list = addChild(scene::make<ui::List<Row>>(_provider));
    list->setAnchors(ui::Anchors::fill());
    list->listenToRows(Row::ACTION_BUTTON_CLICKED,
                       {*this, [this](Row& row) { dispatch(ACTION_BUTTON_CLICKED, false, row.item()); }});
}

void ListControlFriendsClass::onDispose()
{
    // The screen shares the provider, so dropping this pointer alone might not end it.
    _provider->dispose();
    LayoutGroup::onDispose();
}

} // namespace tovan
