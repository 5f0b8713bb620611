#pragma once

#include "lib/social/SocialPlatformInterfaceClass.h"
#include "platform/scene/Texture.h"
#include "platform/ui/Button.h"

namespace tovan {

/// A box in the main menu's header that connects one social platform or disconnects it. Its switch turns at once, and
/// follows the platform when that has answered.
class HeaderSocialConnectClass final : public ui::Control {
public:
    HeaderSocialConnectClass(scene::TexturePtr icon, lib::SocialPlatformInterfaceClass& platform,
                             std::string switchName);

private:
    void SocialNetworkSwitchHandler();
    void SocialPlatformEventHandler(const lib::SocialEventClass& event);

    core::Ref<lib::SocialPlatformInterfaceClass> _platform;
    std::shared_ptr<ui::Button> _switch;
};

/// The events after which a platform's switch may have to turn.
inline constexpr std::string_view SOCIAL_CONNECTION_EVENTS[] = {
    lib::SocialEventClass::SOCIAL_PLATFORM_CONNECTED, lib::SocialEventClass::SOCIAL_PLATFORM_DISCONNECTED,
    lib::SocialEventClass::SOCIAL_PLATFORM_CONNECTION_CANCELLED,
    lib::SocialEventClass::SOCIAL_PLATFORM_CONNECTION_FAILED};

} // namespace tovan
