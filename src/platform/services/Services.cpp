/*
 * Fills the service slots with local implementations chosen by the device's settings, then makes
 * the object available through `current()`. The device must exist first, because the constructor
 * reads its settings.
 */
#include "platform/services/Services.h"

#include "platform/host/Device.h"
#include "platform/services/Analytics.h"
#include "platform/services/Extensions.h"
#include "platform/services/Network.h"
#include "platform/services/Notifications.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/local/LocalBilling.h"
#include "platform/services/local/LocalDisplayAds.h"
#include "platform/services/local/LocalGameServices.h"
#include "platform/services/local/LocalPageBridge.h"
#include "platform/services/local/LocalSocialNetwork.h"
#include "platform/services/local/LocalVideoAds.h"
#include "platform/services/local/LocalWebGraph.h"

#include <stdexcept>

namespace services {

namespace {

// Does not own the object; the constructor sets it and the destructor clears it.
Services* currentServices = nullptr;

} // namespace

Services::Services(const std::string& picturesUrl)
{
    const host::Settings& settings = host::Device::current().settings();
    // A device may have no analytics provider, as a phone without the extension has none.
    if (settings.text("analytics") != "unsupported")
        analytics = std::make_shared<LocalAnalytics>();
    billing = std::make_shared<LocalBilling>();
    displayAds = std::make_shared<LocalDisplayAds>();
    extensions = std::make_shared<LocalExtensions>();
    gameServices = std::make_shared<LocalGameServices>();
    network = std::make_shared<LocalNetwork>();
    notifications = std::make_shared<LocalNotifications>();
    shareSheet = std::make_shared<LocalShareSheet>();
    // Kept under its concrete type because the web graph below is built on it, while the slot
    // knows only the interface. Both get the same object, so in a browser profile they work on one
    // social network.
    const auto localNetwork = std::make_shared<LocalSocialNetwork>(picturesUrl);
    socialNetwork = localNetwork;
    videoAds = std::make_shared<LocalVideoAds>();
    // Only a game in a web page reaches the network through the page, and has a page to call.
    if (settings.profile.kind == "browser") {
        // With any other profile these two slots stay null, so callers must test them before use.
        webGraph = std::make_shared<LocalWebGraph>(localNetwork);
        pageBridge = std::make_shared<LocalPageBridge>();
    }
    // Comes last, so `current()` still throws while the services are being built, and a
    // constructor that fails leaves no pointer to a half-made object.
    currentServices = this;
}

Services::~Services()
{
    currentServices = nullptr;
}

Services& Services::current()
{
    if (!currentServices)
        throw std::logic_error("the device's services have not been set up");
    return *currentServices;
}

} // namespace services
