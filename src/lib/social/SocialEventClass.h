#pragma once

#include "platform/core/Event.h"

namespace lib {

class SocialPlatformInterfaceClass;

/// What happened to a social platform. The platform dispatches it, and the manager dispatches it again.
class SocialEventClass final : public core::Event {
public:
    static constexpr std::string_view SOCIAL_PLATFORM_CONNECTED = "SocialPlatformConnected";
    static constexpr std::string_view SOCIAL_PLATFORM_CONNECTION_FAILED = "SocialPlatformConnectionFailed";
    static constexpr std::string_view SOCIAL_PLATFORM_CONNECTION_CANCELLED = "SocialPlatformConnectionCancelled";
    static constexpr std::string_view SOCIAL_PLATFORM_DISCONNECTED = "SocialPlatformDisconnected";
    static constexpr std::string_view FRIEND_PROFILES_RECEIVED = "FriendProfilesReceived";
    static constexpr std::string_view ALL_TYPES[] = {SOCIAL_PLATFORM_CONNECTED, SOCIAL_PLATFORM_CONNECTION_FAILED,
                                                     SOCIAL_PLATFORM_CONNECTION_CANCELLED, SOCIAL_PLATFORM_DISCONNECTED,
                                                     FRIEND_PROFILES_RECEIVED};

    enum Error {
        ERROR_NONE,
        ERROR_GENERIC,
        /// The player has switched the app off in the social network's settings.
        ERROR_APPLICATION_TURNED_OFF,
    };

    SocialEventClass(std::string_view type, SocialPlatformInterfaceClass& platform, Error errorCode = ERROR_NONE)
        : Event(type), _platform(platform), _errorCode(errorCode)
    {
    }

    SocialPlatformInterfaceClass& SocialPlatform() const { return _platform; }
    Error ErrorCode() const { return _errorCode; }

private:
    SocialPlatformInterfaceClass& _platform;
    Error _errorCode;
};

} // namespace lib
