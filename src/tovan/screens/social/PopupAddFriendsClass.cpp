/*
 * Adding a friend starts at `TryToShowAddFriendsPopup`, which opens the pop-up only with a
 * connected network and permission to read the friends. A player who is not connected may log in
 * first, and `LogInAndShow` then opens it when the profiles arrive. The pop-up itself filters the
 * network's friends by the search text, and `OnAction` turns a tapped row into an invitation or a
 * new friend.
 */
#include "tovan/screens/social/PopupAddFriendsClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "lib/social/FacebookClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/screens/menu/MenuParts.h"
#include "tovan/screens/social/GameFriendsClass.h"
#include "tovan/screens/social/ListControlFriendsClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/SocialHookUp.h"
#include "tovan/ui/Styles.h"

namespace tovan {

using lib::Loc;

void PopupAddFriendsClass::TryToShowAddFriendsPopup()
{
    // The cast also gives null when there is no such platform, and then the tap does nothing.
    const auto* network =
        dynamic_cast<lib::FacebookClass*>(GameClass::Obj->Social().GetSocialPlatform(social_platform::FACEBOOK));
    if (!network)
        return;
    if (!network->Connected())
        GameClass::ShowAlertYesNo(
            Loc::T("You need to connect to Facebook to add friends. Connect now?", "IDS_ADD_FRIENDS_FACEBOOK_CONNECT"),
            {}, lib::AlertType::ALERT_INFO, {*GameFriendsClass::Obj, [] { LogInAndShow(); }});
    else if (!network->HasPermission("user_friends"))
        GameClass::ShowAlertOk(
            Loc::T("Facebook friends list permission is not given. Please reauthorise it in Facebook",
                   "IDS_ADD_FRIENDS_FACEBOOK_NO_PERMISSION"),
            Loc::T("Friends list not available", "IDS_ADD_FREINDS_FACEBOOK_NO_PERMISSION_TITLE"),
            lib::AlertType::ALERT_STOP);
    else
        scene::make<PopupAddFriendsClass>(network->FriendsSocialDataList())->Show();
}

void PopupAddFriendsClass::LogInAndShow()
{
    // The wait outlasts the screen that asked, and a login that is cancelled.
    constexpr std::string_view RECEIVED = lib::SocialEventClass::FRIEND_PROFILES_RECEIVED;
    GameFriendsClass& waiter = *GameFriendsClass::Obj;
    lib::SocialPlatformManagerClass& manager = *GameClass::Obj->Social().SocialPlatformManager();
    // Drops the wait of an earlier attempt, so that two logins in a row do not open two pop-ups.
    manager.unlisten(RECEIVED, waiter);
    // Profiles from another platform leave the wait in place. The first from Facebook end it, so a
    // later refresh opens nothing.
    manager.listen(RECEIVED, waiter, [&manager, &waiter](const lib::SocialEventClass& event) {
        const SocialHookUp::Platform& platform = event.SocialPlatform();
        if (platform.SocialPlatformType() != SocialHookUp::Platform::FACEBOOK)
            return;
        manager.unlisten(event.type(), waiter);
        scene::make<PopupAddFriendsClass>(platform.FriendsSocialDataList())->Show();
    });
    // Comes after `listen`, so that even an immediate answer is heard.
    GameClass::Obj->Social().LogIntoOutOfFacebook(true);
}

void PopupAddFriendsClass::initialize()
{
    PopupBaseClass::initialize();
    // The title stays empty, since the search field says what the pop-up is for.
    _title->setStyleName(styles::LARGE_HEADING_LABEL);
    using NameFilter = ListCollectionFriendsFilterByNameClass;
    const auto provider = std::make_shared<ListCollectionFriendsClass>(_networkFriends, Loc::T("Add", "IDS_ADD"));
    provider->AddFilterByType<NameFilter>();
    const auto notYetFriends = std::make_shared<ListCollectionFriendsFilterByFriendsListClass>();
    notYetFriends->SetFilterFriendsList(GameClass::Obj->GameData().Friends().FriendsProfiles());
    provider->AddFilter(notYetFriends);

    const auto search = lib::ControlsHelper::CreateTextInput(
        Loc::T("Facebook friends search", "IDS_GIFTING_SEARCH_FRIENDS_PROMPT"), ui::TextInput::SEARCH_STYLE, this);
    search->setName("friendSearch");
    search->setWidth(0.9 * MENU_COLUMN_WIDTH);
    // Top and bottom leave the field 5% of the height: at 600 it starts 48 down, ends 522 above
    // the bottom and is 30 high.
    search->setAnchors({.top = ui::share(0.08), .bottom = ui::share(0.87), .horizontalCentre = 0});
    // A reference to the field is enough, since the handler is registered on that same field.
    search->listen(ui::CHANGE, *provider, [&field = *search, filter = provider->GetFilterByType<NameFilter>()] {
        filter->SetFilterName(field.text());
    });

    const auto list = addChild(scene::make<ListControlFriendsClass>(provider));
    list->setAnchors({.top = ui::from(*search, 5), .bottom = 0, .horizontalCentre = 0});
    list->listen(ListControlFriendsClass::ACTION_BUTTON_CLICKED, *this, &PopupAddFriendsClass::OnAction);
}

void PopupAddFriendsClass::OnAction(const core::Event& event)
{
    const std::string& id = event.data<FriendRow>().id;
    // `Hide` below starts the closing, and a second tap during it must not add another friend.
    if (id.empty() || IsClosing())
        return;
    // Has to be tested before `AddFriend`, because this id is a marker and no person's. The pop-up
    // stays open after an invitation.
    if (id == FriendRow::INVITE_FRIENDS_ID)
        return GameFriendsClass::InviteFacebookFriends();
    GameFriendsClass::AddFriend(id);
    Hide();
}

} // namespace tovan
