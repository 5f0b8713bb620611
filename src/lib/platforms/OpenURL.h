#pragma once

#include <string>

/// Opens pages outside the game, in a service's own app where the device has it and else on the web. The services' web
/// hosts are settings.
namespace lib::OpenURL {

void OpenURLScheme(const std::string& fallbackUrl, const std::string& appUrl = {});

std::string GetFacebookPageURL(const std::string& pageId);
std::string GetYouTubeUserURL(const std::string& userName);
std::string GetTwitterUserURL(const std::string& userName);
std::string GetInstagramUserURL(const std::string& userName);
std::string GetGooglePlayAppPageURL(const std::string& appId);
std::string GetITunesStoreAppPageURL(const std::string& appId, const std::string& appNamespace);
std::string GetITunesStoreAppRatingPageURL(const std::string& appId);

void OpenFacebookPage(const std::string& pageId);
void OpenYouTubeUserPage(const std::string& userName);
void OpenTwitterUserPage(const std::string& userName);
void OpenInstagramUserPage(const std::string& userName);
void OpenGooglePlayAppPage(const std::string& appId);
void OpenITunesStoreAppPageURL(const std::string& appId, const std::string& appNamespace);
void OpenITunesStoreAppRatingPageURL(const std::string& appId);

} // namespace lib::OpenURL
