/*
 * Rows of a friend list stand either for a person or for the offer to invite friends. `initialize`
 * builds the parts once, and `commitData` fills them from the `FriendRow`, preferring the user
 * profile to the row's own name and image. The action button only dispatches its event, while the
 * delete button acts here, through `GameFriendsClass`.
 */
#include "tovan/screens/social/ListItemRendererFriendBaseClass.h"

#include "lib/controls/ControlsHelper.h"
#include "tovan/screens/social/GameFriendsClass.h"
#include "tovan/screens/social/SocialParts.h"
#include "tovan/ui/Styles.h"

namespace tovan {

void ListItemRendererFriendBaseClass::initialize()
{
    ListItemRendererBaseClass::initialize();
    setHeight(60);
    _picture = AddProfilePicture(*this, ui::share(0.07));
    _deleteButton = AddDeleteButton(*this, "-", {*this, &ListItemRendererFriendBaseClass::OnDelete});
    _deleteButton->setAnchors({.left = 5, .verticalCentre = 0});
    _actionButton = AddRowButton(*this, 120, {*this, [this] { dispatch(ACTION_BUTTON_CLICKED); }});

    _nameLabel = lib::ControlsHelper::CreateLabel({}, styles::INTERNATIONAL_MEDIUM_WHITE_LEFT_LABEL, this);
    _inviteLabel = lib::ControlsHelper::CreateLabel({}, styles::BODY_DKBLUE_LEFT_LABEL, this);
    // Both labels take the same place, and `commitData` shows one at a time. The action button has
    // to exist by now, as their right edge hangs on it.
    for (const auto& label : {_nameLabel, _inviteLabel})
        label->setAnchors({.left = ui::share(0.2), .right = ui::from(*_actionButton, 6), .top = 4, .bottom = 4});
}

void ListItemRendererFriendBaseClass::commitData()
{
    const FriendRow& row = item();
    const bool invites = row.id == FriendRow::INVITE_FRIENDS_ID;
    _inviteLabel->setVisible(invites);
    _nameLabel->setVisible(!invites);
    (invites ? _inviteLabel : _nameLabel)->setText(row.userProfile ? FriendName(row.userProfile->Name) : row.name);
    _picture->setSource(row.userProfile ? ProfilePicture(row.userProfile->PictureUrl) : row.image);
    _deleteButton->setVisible(row.showDelete);
    _actionButton->setLabel(row.actionLabel);
}

void ListItemRendererFriendBaseClass::OnDelete()
{
    // A row without a profile has nobody to remove.
    if (item().userProfile)
        GameFriendsClass::RemoveFriend(*item().userProfile);
}

} // namespace tovan
