/*
 * Builds the addresses of pages on outside services and has the device open them. Web addresses
 * start from a setting for the service, and where an app link exists as well, Prefer chooses
 * between the two. The functions that open a service's page pass the finished address to
 * OpenURLScheme without an app link, since the choice was made while building it.
 */
#include "lib/platforms/OpenURL.h"

#include "platform/core/Text.h"
#include "platform/host/Device.h"

namespace lib::OpenURL {

namespace {

/// The setting "<service>Url". Unless it is set, the address is one that can never exist.
std::string WebAddress(const std::string& service)
{
    // For "photoNetwork" the setting is "photoNetworkUrl", and without it the host is
    // photonetwork.invalid.
    return host::Device::current().settings().text(service + "Url",
                                                   "https://" + core::asciiLower(service) + ".invalid");
}

std::string WebHost(const std::string& service)
{
    return core::replaceFirst(WebAddress(service), "https://", "");
}

std::string Prefer(const std::string& appUrl, const std::string& webUrl)
{
    // The empty test comes first, so the device is asked only about a real app link.
    return !appUrl.empty() && host::Device::current().canOpenLink(appUrl) ? appUrl : webUrl;
}

} // namespace

void OpenURLScheme(const std::string& fallbackUrl, const std::string& appUrl)
{
    // Without an appUrl this opens fallbackUrl as it stands.
    host::Device::current().openLink(Prefer(appUrl, fallbackUrl));
}

std::string GetFacebookPageURL(const std::string& pageId)
{
    return Prefer("fb://page/" + pageId, WebAddress("socialNetwork") + "/" + pageId);
}

std::string GetYouTubeUserURL(const std::string& userName)
{
    const std::string page = "/user/" + userName;
    // Both forms end in the same path, so user "ann" leads to /user/ann in the app and on the web.
    return Prefer("youtube://" + WebHost("videoNetwork") + page, WebAddress("videoNetwork") + page);
}

std::string GetTwitterUserURL(const std::string& userName)
{
    return Prefer("twitter:@" + userName, WebAddress("messageNetwork") + "/" + userName);
}

std::string GetInstagramUserURL(const std::string& userName)
{
    return Prefer("instagram://user?username=" + userName, WebAddress("photoNetwork") + "/" + userName);
}

std::string GetGooglePlayAppPageURL(const std::string& appId)
{
    return Prefer("market://details?id=" + appId, WebAddress("androidStore") + "/store/apps/details?id=" + appId);
}

std::string GetITunesStoreAppPageURL(const std::string& appId, const std::string& appNamespace)
{
    // There is no app link to prefer here. An appId of 7 and an appNamespace of "game" give the
    // path /app/game/id7.
    return WebAddress("iosStore") + "/app/" + appNamespace + "/id" + appId + "?ls=1&mt=8";
}

std::string GetITunesStoreAppRatingPageURL(const std::string& appId)
{
    // Skips Prefer, so the store app's scheme is returned without asking whether the device can
    // open it.
    return "itms-apps://" + WebHost("iosStore") +
           "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=" + appId;
}

void OpenFacebookPage(const std::string& pageId)
{
    OpenURLScheme(GetFacebookPageURL(pageId));
}

void OpenYouTubeUserPage(const std::string& userName)
{
    OpenURLScheme(GetYouTubeUserURL(userName));
}

void OpenTwitterUserPage(const std::string& userName)
{
    OpenURLScheme(GetTwitterUserURL(userName));
}

void OpenInstagramUserPage(const std::string& userName)
{
    OpenURLScheme(GetInstagramUserURL(userName));
}

void OpenGooglePlayAppPage(const std::string& appId)
{
    OpenURLScheme(GetGooglePlayAppPageURL(appId));
}

void OpenITunesStoreAppPageURL(const std::string& appId, const std::string& appNamespace)
{
    OpenURLScheme(GetITunesStoreAppPageURL(appId, appNamespace));
}

void OpenITunesStoreAppRatingPageURL(const std::string& appId)
{
    OpenURLScheme(GetITunesStoreAppRatingPageURL(appId));
}

} // namespace lib::OpenURL
