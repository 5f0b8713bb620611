#pragma once

#include <functional>
#include <memory>
#include <string>

namespace services {

class Analytics;
class Billing;
class DisplayAds;
class Extensions;
class GameServices;
class Network;
class Notifications;
class PageBridge;
class ShareSheet;
class SocialNetwork;
class VideoAds;
class WebGraph;

/// What the device offers beyond its window, each service behind an interface. It starts out with the local stand-ins
/// for the current device; a port or a test puts in its own. An empty slot is a service that the device lacks.
/// The application makes one after the device, and while it lives it is `current()`.
class Services final {
public:
    /// The stand-ins fetch their members' pictures from that URL.
    explicit Services(const std::string& picturesUrl = {});
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();

    /// Throws when there is none.
    static Services& current();

    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<Billing> billing;
    std::shared_ptr<DisplayAds> displayAds;
    std::shared_ptr<Extensions> extensions;
    std::shared_ptr<GameServices> gameServices;
    std::shared_ptr<Network> network;
    std::shared_ptr<Notifications> notifications;
    std::shared_ptr<PageBridge> pageBridge;
    std::shared_ptr<ShareSheet> shareSheet;
    std::shared_ptr<SocialNetwork> socialNetwork;
    std::shared_ptr<VideoAds> videoAds;
    std::shared_ptr<WebGraph> webGraph;

    /// What the stand-ins show, from the English and the id of its translation into the player's language. The game
    /// sets it once its texts can be had; until then the English stands.
    std::function<std::string(std::string_view english, std::string_view id)> translate;
};

} // namespace services
