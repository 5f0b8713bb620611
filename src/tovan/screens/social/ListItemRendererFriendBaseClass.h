#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tovan/screens/social/ListCollectionFriendsClass.h"
#include "tovan/ui/ListItemRendererBaseClass.h"

namespace tovan {

/// A row of a friend list: picture, name and the list's action, and for a friend in the game a button that removes
/// them.
class ListItemRendererFriendBaseClass final : public ListRow<FriendRow> {
public:
    static constexpr std::string_view ACTION_BUTTON_CLICKED = "ActionButtonClicked";

    ListItemRendererFriendBaseClass() { _createTouchHandler = false; }

private:
    void initialize() override;
    void commitData() override;
    void OnDelete();

    std::shared_ptr<ui::Button> _deleteButton;
    std::shared_ptr<ui::ImageLoader> _picture;
    std::shared_ptr<ui::Label> _nameLabel;
    std::shared_ptr<ui::Label> _inviteLabel;
    std::shared_ptr<ui::Button> _actionButton;
};

} // namespace tovan
