#pragma once

#include "platform/ui/LayoutGroup.h"
#include "tovan/screens/social/ListCollectionFriendsClass.h"

namespace tovan {

/// A scrolling column of friends, which fills while it is on the stage. It dispatches `ACTION_BUTTON_CLICKED` with the
/// `FriendRow` whose button was pressed.
class ListControlFriendsClass final : public ui::LayoutGroup {
public:
    static constexpr std::string_view ACTION_BUTTON_CLICKED = "ActionButtonClicked";

    explicit ListControlFriendsClass(std::shared_ptr<ListCollectionFriendsClass> provider)
        : _provider(std::move(provider))
    {
    }

private:
    void initialize() override;
    void onDispose() override;

    std::shared_ptr<ListCollectionFriendsClass> _provider;
};

} // namespace tovan
