/*
 * Holds the state common to the platforms: the player, the connected flag and the friends.
 * Subclasses change it through the methods here, which store first and announce afterwards, so
 * listeners see the new state.
 */
#include "lib/social/SocialPlatformInterfaceClass.h"

namespace lib {

core::Value SocialPlatformInterfaceClass::FeedPost::ToRecord() const
{
    return core::Value::Map{{"name", name},       {"caption", caption}, {"description", description},
                            {"picture", picture}, {"source", source},   {"ref", ref},
                            {"link", link}};
}

SocialPlatformInterfaceClass::Person SocialPlatformInterfaceClass::Person::FromRecord(const core::Value& record)
{
    return {record["id"].toText(), record["name"].toText(), record["picture"]["data"]["url"].toText()};
}

SocialPlatformInterfaceClass::SocialPlatformInterfaceClass(Type type, std::string name, std::string uidPrefix,
                                                           Hooks hooks)
    : _type(type), _name(std::move(name)), _uidPrefix(std::move(uidPrefix)), _hooks(std::move(hooks))
{
}

// Announces on each call, even if the platform was already connected.
void SocialPlatformInterfaceClass::BecomeConnected(Person player)
{
    _player = std::move(player);
    _connected = true;
    Announce(SocialEventClass::SOCIAL_PLATFORM_CONNECTED);
}

// The player and the friends are kept; only the flag changes.
void SocialPlatformInterfaceClass::BecomeDisconnected(std::string_view eventType, SocialEventClass::Error error)
{
    _connected = false;
    Announce(eventType, error);
}

void SocialPlatformInterfaceClass::Announce(std::string_view eventType, SocialEventClass::Error error)
{
    // The event is a local object, so a listener must not keep a reference to it.
    SocialEventClass event(eventType, *this, error);
    dispatch(event);
}

void SocialPlatformInterfaceClass::ClearFriends()
{
    _friendsPlatformUids.clear();
    _friendsUids.clear();
    _friendsSocialData.clear();
}

// Appends to three lists that share one index, so pages add up and repeated records are kept. With
// the prefix "f", id "42" is stored as "42" and "f42".
void SocialPlatformInterfaceClass::ProcessFriendProfiles(const core::Value& records)
{
    for (const core::Value& record : records.items()) {
        _friendsPlatformUids.push_back(record["id"].toText());
        _friendsUids.push_back(_uidPrefix + _friendsPlatformUids.back());
        _friendsSocialData.push_back(record);
    }
}

} // namespace lib
