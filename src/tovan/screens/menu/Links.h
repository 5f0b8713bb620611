/*
 * Names the menus' link targets, each of which is looked up in the device's settings at the moment
 * it is used as a string.
 */
#pragma once

#include "platform/host/Device.h"

/// Where the menus' links lead. Each is a named setting (docs/settings.md).
namespace tovan::links {

// Holds just two pointers to literals, so the links can be compile-time constants. The conversion
// is implicit and reads the setting each time; the fallback is handed along for a setting that is
// not there.
struct Link {
    const char* setting;
    const char* fallback;

    operator std::string() const { return host::Device::current().settings().text(setting, fallback); }
};

inline constexpr Link TRIMBO_WEBPAGE_URL{"trimboUrl", "https://orvane.invalid/trimbo"};
inline constexpr Link PELVAR_WEBPAGE_URL{"pelvarUrl", "https://orvane.invalid/pelvar"};
inline constexpr Link ORVANE_GAMES_WEBSITE_URL{"makerUrl", "https://orvane.invalid/"};
inline constexpr Link PRIVACY_POLICY_URL{"privacyUrl", "https://orvane.invalid/privacy"};
inline constexpr Link TERMS_OF_SERVICE_URL{"termsUrl", "https://orvane.invalid/terms"};
inline constexpr Link VESSA_TWITTER_USER_NAME{"messageNetworkUser", "vessa"};
inline constexpr Link VESSA_INSTAGRAM_USER_NAME{"photoNetworkUser", "vessa"};
inline constexpr Link VESSA_FACEBOOK_PAGE_ID{"socialNetworkPage", "vessa"};
/// The forum is that same page.
inline constexpr Link FACEBOOK_APP_PAGE_FB_ID = VESSA_FACEBOOK_PAGE_ID;

} // namespace tovan::links
