/*
 * Decides which people a friends list shows: one filter drops those whose social id is already in
 * a given list, the other keeps those whose name contains a text. Each setter stores its criterion
 * before calling OnFilterUpdated, so that the update sees the new one.
 */
#include "tovan/screens/social/FriendFilters.h"

#include "lib/utils/Texts.h"
#include "platform/core/Text.h"

namespace tovan {

std::string SocialIdOf(const FriendRecord& record)
{
    if (const auto* profile = std::get_if<FriendList::Profile>(&record))
        return (*profile)->PlatformId.value_or("");
    return (*std::get<const core::Value*>(record))["id"].toText();
}

FriendRecord FriendRecords::at(std::size_t index) const
{
    if (_records)
        return &_records->at(index);
    return _profiles->at(index);
}

void ListCollectionFriendsFilterByFriendsListClass::SetFilterFriendsList(FriendRecords friends)
{
    _friends = friends;
    OnFilterUpdated();
}

bool ListCollectionFriendsFilterByFriendsListClass::Filter(const FriendRecord& record) const
{
    const std::string socialId = SocialIdOf(record);
    for (std::size_t index = 0; index < _friends.size(); ++index)
        if (SocialIdOf(_friends.at(index)) == socialId)
            return false;
    return true;
}

void ListCollectionFriendsFilterByNameClass::SetFilterName(std::string_view name)
{
    _lowerCaseName = lib::Common::ToLowerCase(name);
    OnFilterUpdated();
}

bool ListCollectionFriendsFilterByNameClass::Filter(const FriendRecord& record) const
{
    if (_lowerCaseName.empty())
        return true;
    // Only records held as a core::Value are searched by name, so a profile passes only while the
    // text is empty.
    const auto* person = std::get_if<const core::Value*>(&record);
    return person && core::contains(lib::Common::ToLowerCase((**person)["name"].toText()), _lowerCaseName);
}

} // namespace tovan
