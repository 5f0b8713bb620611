/*
 * Creates social platforms on request, owns them and forwards calls to the one whose type matches.
 * A type must first go through InitialiseSocialPlatform; the class it gets depends on the app id
 * and the device, so DeviceDetailsClass::Obj must be set by then. Events travel the other way,
 * from each platform through Redispatch to the manager's own listeners.
 */
#include "lib/social/SocialPlatformManagerClass.h"

#include "lib/platforms/DeviceDetailsClass.h"
#include "lib/social/FacebookCanvasClass.h"
#include "lib/social/FacebookMobileClass.h"
#include "lib/social/GameCenterClass.h"
#include "lib/social/GooglePlayGamesClass.h"
#include "lib/social/TestSocialPlatformClass.h"

namespace lib {

SocialPlatformManagerClass::SocialPlatformManagerClass(Platform::Hooks hooks) : _hooks(std::move(hooks))
{
    Obj = this;
}

SocialPlatformManagerClass::~SocialPlatformManagerClass()
{
    // A newer manager may have taken over Obj, and destroying the older one must not clear it.
    if (Obj == this)
        Obj = nullptr;
}

void SocialPlatformManagerClass::InitialiseSocialPlatform(Platform::Type type,
                                                          const Platform::LoadingParameters& parameters)
{
    // A repeated request for a type already present ends here, and its parameters are ignored.
    // When Make finds nothing suitable, nothing is stored.
    std::unique_ptr<Platform> made = GetSocialPlatform(type) ? nullptr : Make(type, parameters);
    if (!made)
        return;
    // Stored before it initialises, so that a listener called during Initialise can already find
    // it through GetSocialPlatform. The reference is to the platform itself, so it stays valid if
    // the vector grows.
    Platform& platform = *_platforms.emplace_back(std::move(made));
    // First, because a platform may connect while it initialises.
    for (const std::string_view eventType : SocialEventClass::ALL_TYPES)
        platform.listen(eventType, *this, &SocialPlatformManagerClass::Redispatch);
    platform.Initialise(parameters);
}

SocialPlatformInterfaceClass* SocialPlatformManagerClass::GetSocialPlatform(Platform::Type type) const
{
    for (const auto& platform : _platforms)
        if (platform->SocialPlatformType() == type)
            return platform.get();
    return nullptr;
}

void SocialPlatformManagerClass::Connect(Platform::Type type) const
{
    if (Platform* platform = GetSocialPlatform(type))
        platform->Connect();
}

void SocialPlatformManagerClass::Disconnect(Platform::Type type) const
{
    if (Platform* platform = GetSocialPlatform(type))
        platform->Disconnect();
}

bool SocialPlatformManagerClass::IsAuthenticated(Platform::Type type) const
{
    const Platform* platform = GetSocialPlatform(type);
    return platform && platform->Authenticated();
}

bool SocialPlatformManagerClass::IsConnected(Platform::Type type) const
{
    const Platform* platform = GetSocialPlatform(type);
    return platform && platform->Connected();
}

std::unique_ptr<SocialPlatformInterfaceClass>
SocialPlatformManagerClass::Make(Platform::Type type, const Platform::LoadingParameters& parameters) const
{
    const DeviceDetailsClass& device = *DeviceDetailsClass::Obj;
    if (type == Platform::FACEBOOK && !parameters.appId.empty()) {
        if (device.Platform() == DeviceDetailsClass::FACEBOOK && device.ClientLocationOnFacebook())
            return std::make_unique<FacebookCanvasClass>(_hooks);
        return std::make_unique<FacebookMobileClass>(_hooks);
    }
    if (type == Platform::GAME_CENTER)
        return std::make_unique<GameCenterClass>(_hooks);
    if (type == Platform::GOOGLE_PLAY_GAMES)
        return std::make_unique<GooglePlayGamesClass>(_hooks);

    // Facebook without an app id falls through to here. The test platform reports its type as
    // FACEBOOK, so GetSocialPlatform still finds it under the type asked for.
    const auto location = device.ClientLocation();
    if (location == DeviceDetailsClass::ON_LOCAL_DEBUG || location == DeviceDetailsClass::ON_REMOTE_DEBUG)
        return std::make_unique<TestSocialPlatformClass>(_hooks);
    return nullptr;
}

void SocialPlatformManagerClass::Redispatch(const SocialEventClass& event)
{
    SocialEventClass again(event.type(), event.SocialPlatform(), event.ErrorCode());
    dispatch(again);
}

} // namespace lib
