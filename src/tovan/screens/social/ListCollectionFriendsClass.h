#pragma once

#include "platform/scene/Events.h"
#include "platform/ui/Collection.h"
#include "platform/ui/ImageLoader.h"
#include "tovan/screens/social/FriendFilters.h"

#include <map>
#include <ranges>

namespace tovan {

/// What one row of a friend list shows: a friend in the game by their profile, anything else by name and picture.
struct FriendRow {
    static constexpr std::string_view INVITE_FRIENDS_ID = "INVITE";

    std::string actionLabel;
    FriendList::Profile userProfile;
    bool showDelete = false;
    std::string name;
    /// A social id, the one above, or empty.
    std::string id;
    ui::ImageSource image;
};

/// The rows of a friend list: an invitation, then the friends that pass the filters. They are added a few a frame, so
/// that thousands of friends hold nothing up. Its list control drives it and shares it with the screen.
class ListCollectionFriendsClass : public ui::Collection<FriendRow> {
public:
    using FilterList = std::vector<std::shared_ptr<ListCollectionFriendsFilterClass>>;

    ListCollectionFriendsClass(FriendRecords friends, std::string actionLabel);

    /// A later change of its criterion fills the list anew.
    void AddFilter(std::shared_ptr<ListCollectionFriendsFilterClass> filter);
    template <class Kind>
    void AddFilterByType()
    {
        AddFilter(std::make_shared<Kind>());
    }
    /// The last of that kind, or null.
    template <class Kind>
    Kind* GetFilterByType() const
    {
        for (const auto& filter : _filters | std::views::reverse)
            if (auto* match = dynamic_cast<Kind*>(filter.get()))
                return match;
        return nullptr;
    }
    const FilterList& Filters() const { return _filters; }

    /// Empties the list and starts to fill it.
    void UpdateFriendsList();
    void EnterFrameHandler(const scene::FrameEvent& frame);

protected:
    static constexpr double UPDATE_COST_PER_SECOND = 200;
    static constexpr double UPDATE_COST_NEW_OBJECT = 20;
    static constexpr double UPDATE_COST_CACHED_OBJECT = 1;

    virtual void AddInviteFriendDataObject() { add(CreateInviteFriendData()); }
    /// Adds rows while the frame's budget lasts. True once the list is complete.
    virtual bool TickUpdateFriendsList();

    bool HasBudget() const { return _budget > 0; }
    void PayForRow(bool isNew) { _budget -= isNew ? UPDATE_COST_NEW_OBJECT : UPDATE_COST_CACHED_OBJECT; }

private:
    static FriendRow CreateInviteFriendData();
    bool FilterFriendData(const FriendRecord& record) const;
    const FriendRow& GetFriendListItemData(const FriendRecord& record);

    FriendRecords _friends;
    std::string _actionLabel;
    FilterList _filters;
    /// By profile or by social id: the network's records move as its list grows.
    std::map<std::variant<FriendList::Profile, std::string>, FriendRow> _rowCache;
    double _budget = 0;
    bool _filling = false;
    std::size_t _nextIndex = 0;
};

/// The player's friends in the game, followed by a row for each that could still be added.
class ListCollectionGiftFriendsClass final : public ListCollectionFriendsClass {
public:
    using ListCollectionFriendsClass::ListCollectionFriendsClass;

private:
    void AddInviteFriendDataObject() override {}
    bool TickUpdateFriendsList() override;
    const FriendRow& GetAddFriendListItemData(int slot);

    std::map<int, FriendRow> _slotCache;
};

} // namespace tovan
