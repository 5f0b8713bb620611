/*
 * Fills a friend list over several frames. UpdateFriendsList empties the rows and restarts the
 * index, and each frame then gets a budget from which TickUpdateFriendsList pays for rows until
 * all friends have been looked at. Finished rows stay in a cache, so filling again after a filter
 * change costs far less. The gift variant adds placeholder rows up to the friend limit.
 */
#include "tovan/screens/social/ListCollectionFriendsClass.h"

#include "lib/locale/Loc.h"
#include "lib/social/SocialPlatformInterfaceClass.h"
#include "tovan/model/Settings.h"
#include "tovan/screens/social/SocialParts.h"
#include "tovan/ui/Art.h"

#include <algorithm>

namespace tovan {

using lib::Loc;

ListCollectionFriendsClass::ListCollectionFriendsClass(FriendRecords friends, std::string actionLabel)
    : _friends(friends), _actionLabel(std::move(actionLabel))
{
}

void ListCollectionFriendsClass::AddFilter(std::shared_ptr<ListCollectionFriendsFilterClass> filter)
{
    // This takes over the filter's only callback, so a filter can serve one collection at a time.
    filter->OnFilterUpdated = {*this, &ListCollectionFriendsClass::UpdateFriendsList};
    _filters.push_back(std::move(filter));
}

void ListCollectionFriendsClass::UpdateFriendsList()
{
    clear();
    _filling = true;
    _nextIndex = 0;
    AddInviteFriendDataObject();
}

void ListCollectionFriendsClass::EnterFrameHandler(const scene::FrameEvent& frame)
{
    if (!_filling)
        return;
    // Set afresh each frame, so neither savings nor debts carry over. A frame of 1/60 second gives
    // about 3.3, enough for one new row at 20 or four cached ones at 1, as a row may overdraw what
    // is left.
    _budget = UPDATE_COST_PER_SECOND * frame.passedSeconds;
    _filling = !TickUpdateFriendsList();
}

bool ListCollectionFriendsClass::TickUpdateFriendsList()
{
    // Friends that the filters reject cost nothing, so a single frame can pass over many of them.
    while (_nextIndex < _friends.size() && HasBudget())
        if (const FriendRecord record = _friends.at(_nextIndex++); FilterFriendData(record))
            add(GetFriendListItemData(record));
    return _nextIndex >= _friends.size();
}

FriendRow ListCollectionFriendsClass::CreateInviteFriendData()
{
    return {.actionLabel = Loc::T("Invite", "IDS_INVITE_FRIEND_BUTTON_LABEL") + " ",
            .name = Loc::T("Invite more friends to \nplay and to gift koi.", "IDS_INVITE_FRIEND_DESCRIPTION"),
            .id = std::string(FriendRow::INVITE_FRIENDS_ID),
            .image = art::fbLogoTexture.Texture()};
}

bool ListCollectionFriendsClass::FilterFriendData(const FriendRecord& record) const
{
    // The filter added last is asked first, and the first refusal settles it.
    return std::all_of(_filters.rbegin(), _filters.rend(), [&](const auto& filter) { return filter->Filter(record); });
}

const FriendRow& ListCollectionFriendsClass::GetFriendListItemData(const FriendRecord& record)
{
    const auto* profile = std::get_if<FriendList::Profile>(&record);
    // References to map entries stay valid as the map grows, so the row can be returned by
    // reference.
    const auto [entry, isNew] = profile ? _rowCache.try_emplace(*profile) : _rowCache.try_emplace(SocialIdOf(record));
    PayForRow(isNew);
    if (isNew && profile) {
        entry->second = {.actionLabel = _actionLabel, .userProfile = *profile, .showDelete = true};
    } else if (isNew) {
        const auto person =
            lib::SocialPlatformInterfaceClass::Person::FromRecord(*std::get<const core::Value*>(record));
        entry->second = {.actionLabel = _actionLabel,
                         .name = person.name,
                         .id = person.id,
                         .image = ProfilePicture(person.pictureUrl)};
    }
    return entry->second;
}

bool ListCollectionGiftFriendsClass::TickUpdateFriendsList()
{
    const bool hasAllFriends = ListCollectionFriendsClass::TickUpdateFriendsList();
    const auto freeSlots = [this] { return Settings::MAX_FRIENDS - static_cast<int>(size()); };
    // Budget is left here only once the friends have run out, so the placeholders follow them.
    // With three places free, slots 2, 1 and 0 are added in turn.
    while (freeSlots() > 0 && HasBudget())
        add(GetAddFriendListItemData(freeSlots() - 1));
    return hasAllFriends && freeSlots() <= 0;
}

const FriendRow& ListCollectionGiftFriendsClass::GetAddFriendListItemData(int slot)
{
    const auto [entry, isNew] = _slotCache.try_emplace(slot);
    PayForRow(isNew);
    if (isNew)
        entry->second = {.actionLabel = Loc::T("Add", "IDS_ADD"),
                         .name = Loc::T("Add a friend", "IDS_ADD_A_FRIEND") + " ",
                         .image = art::defaultProfilePicTexture.Texture()};
    return entry->second;
}

} // namespace tovan
