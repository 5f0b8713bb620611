/*
 * Builds the friend list of a gift screen and sorts out what a tap on it means. A row with a
 * profile goes to the derived class's `GiftToFriend`, and one without leads to adding friends.
 */
#include "tovan/screens/social/ScreenGiftingBaseClass.h"

#include "lib/locale/Loc.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/screens/menu/MenuParts.h"
#include "tovan/screens/social/ListControlFriendsClass.h"
#include "tovan/screens/social/PopupAddFriendsClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Styles.h"

namespace tovan {

void ScreenGiftingBaseClass::initializeHandler()
{
    ScreenBasePanelClass::initializeHandler();
    GameDataClass& gameData = GameClass::Obj->GameData();
    const auto friends = std::make_shared<ListCollectionGiftFriendsClass>(
        gameData.Friends().FriendsProfiles(), lib::Loc::T("Gift", "IDS_GIFT_FRIEND_BUTTON"));
    // Keeps the open list in step when a friend's data changes or a friend is removed.
    for (const std::string_view type : {GameDataClass::FRIEND_DATA_UPDATED, GameDataClass::FRIEND_DATA_REMOVED})
        gameData.listen(type, *friends, &ListCollectionFriendsClass::UpdateFriendsList);

    AddLine(content(), _giftName, styles::LARGE_HEADING_LABEL, ui::share(0.0255));
    // The friend list hangs below this line, so moving it moves the list too.
    const auto prompt = AddLine(content(), _chooseFriendText, styles::BODY_WHITE_CENTER_LABEL, ui::share(0.25));
    const auto list = content().addChild(scene::make<ListControlFriendsClass>(friends));
    list->setAnchors({.top = ui::from(*prompt, 5), .bottom = 0, .horizontalCentre = 0});
    list->listen(ListControlFriendsClass::ACTION_BUTTON_CLICKED, *this, &ScreenGiftingBaseClass::OnAction);
}

void ScreenGiftingBaseClass::OnAction(const core::Event& event)
{
    // The profile is read from the event's own data. A profile without a social id is passed over
    // silently, so `GiftToFriend` never gets an empty id.
    const FriendList::Profile& profile = event.data<FriendRow>().userProfile;
    if (!profile)
        PopupAddFriendsClass::TryToShowAddFriendsPopup();
    else if (const std::string socialId = SocialIdOf(profile); !socialId.empty())
        GiftToFriend(socialId);
}

} // namespace tovan
