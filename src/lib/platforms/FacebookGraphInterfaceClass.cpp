/*
 * Takes the player's id and the domain of the page from the loader parameters, and talks to the
 * surrounding page through the page bridge. Where there is no bridge, requests to the page do
 * nothing and the browser's name is replaced by a placeholder.
 */
#include "lib/platforms/FacebookGraphInterfaceClass.h"

#include "lib/platforms/DeviceDetailsClass.h"
#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "platform/services/PageBridge.h"
#include "platform/services/Services.h"

namespace lib {

namespace {

/// Chrome's agent text also says "Safari", so it is tried first.
constexpr std::pair<std::string_view, const char*> BROWSERS[] = {{"Chrome", "Chrome"},
                                                                 {"Safari", "Safari"},
                                                                 {"Firefox", "Firefox"},
                                                                 {"MSIE", "Internet Explorer"},
                                                                 {"Opera", "Opera"}};

// The result is not empty even for an unlisted browser, so UserAgent can take an empty _browser to
// mean that no answer has come yet.
const char* BrowserName(std::string_view agent)
{
    for (const auto& [mark, name] : BROWSERS)
        if (core::contains(agent, mark))
            return name;
    return "[Unknown Browser]";
}

services::PageBridge* Page()
{
    return services::Services::current().pageBridge.get();
}

} // namespace

void FacebookGraphInterfaceClass::Initialise(const core::Value& loaderParameters)
{
    // Away from Facebook the empty id makes SetDeviceId use the fall-back, whatever user_id says.
    // DeviceDetailsClass::Obj must be set by now.
    SetDeviceId(DeviceDetailsClass::Obj->ClientLocationOnFacebook() ? loaderParameters["user_id"].toText() : "");
    const std::string defaultDomain = host::Device::current().settings().text("canvasDomain", "vessa.invalid");
    _domainBase = loaderParameters["domain_base"].toText(defaultDomain);
    _domainPrefix = loaderParameters["domain_prefix"].toText("www");
}

void FacebookGraphInterfaceClass::RequestBrowserRefresh()
{
    if (Page())
        Page()->call("browserRefresh", {});
}

void FacebookGraphInterfaceClass::RequestPermissions()
{
    if (Page() && DeviceDetailsClass::Obj->ClientLocationOnFacebook())
        Page()->call("checkPermissions", {true});
}

std::string FacebookGraphInterfaceClass::UserAgent()
{
    try {
        // A name once found is kept, so the page is not asked again. If the call throws, _browser
        // stays empty and the next call tries anew.
        if (_browser.empty() && Page())
            _browser = BrowserName(Page()->call("window.navigator.userAgent.toString", {}).toText());
    } catch (const std::exception& error) {
        Log(error.what());
    }
    // The placeholder also stands for a failed call. It is not stored, so a later call can still
    // find the name.
    return _browser.empty() ? "[No script bridge]" : _browser;
}

} // namespace lib
