#pragma once

#include "platform/core/Callback.h"
#include "tovan/model/FriendList.h"

#include <variant>

namespace tovan {

/// A friend in the game, or the social network's record of a person. The latter is only good until the network's list
/// next changes.
using FriendRecord = std::variant<FriendList::Profile, const core::Value*>;

std::string SocialIdOf(const FriendRecord& record);

/// A view of a list of either kind of friend. It follows the list, which must outlive it.
class FriendRecords final {
public:
    FriendRecords() = default;
    FriendRecords(const std::vector<FriendList::Profile>& profiles) : _profiles(&profiles) {}
    FriendRecords(const core::Value::List& records) : _records(&records) {}

    std::size_t size() const { return _profiles ? _profiles->size() : _records ? _records->size() : 0; }
    FriendRecord at(std::size_t index) const;

private:
    const std::vector<FriendList::Profile>* _profiles = nullptr;
    const core::Value::List* _records = nullptr;
};

/// Decides which friends a list shows; this one accepts all. The list's collection owns it.
class ListCollectionFriendsFilterClass {
public:
    virtual ~ListCollectionFriendsFilterClass() = default;

    virtual bool Filter(const FriendRecord&) const { return true; }

    /// Called when the criterion has changed.
    core::Callback<> OnFilterUpdated;
};

/// Leaves out those who are on another list.
class ListCollectionFriendsFilterByFriendsListClass final : public ListCollectionFriendsFilterClass {
public:
    void SetFilterFriendsList(FriendRecords friends);
    bool Filter(const FriendRecord& record) const override;

private:
    FriendRecords _friends;
};

/// Keeps the social network's friends whose names contain a text, in either case.
class ListCollectionFriendsFilterByNameClass final : public ListCollectionFriendsFilterClass {
public:
    void SetFilterName(std::string_view name);
    bool Filter(const FriendRecord& record) const override;

private:
    std::string _lowerCaseName;
};

} // namespace tovan
