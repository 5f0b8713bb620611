#include "platform/services/local/LocalPageBridge.h"

#include "platform/host/Device.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace services {

namespace {

/// The page functions that open one of the network's own dialogs, which report later, if ever, or that leave the page.
constexpr std::string_view PAGE_FUNCTIONS[] = {
    "MakeAppRequest",   "ShowFriendInvite", "MakeNewsFeed",  "promptForPublishActionsPermission",
    "checkPermissions", "redirect",         "browserRefresh"};

} // namespace

core::Value LocalPageBridge::call(std::string_view function, const core::Value::List& arguments)
{
    host::Device::current().outbox().write("page", core::Value::Map{{"call", function}, {"arguments", arguments}});
    if (function == "window.navigator.userAgent.toString")
        return "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36";
    if (std::ranges::find(PAGE_FUNCTIONS, function) != std::end(PAGE_FUNCTIONS))
        return nullptr;
    throw std::runtime_error(fmt::format("TypeError: {} is not a function", function));
}

void LocalPageBridge::addCallback(std::string_view name, core::Callback<const core::Value::List&> callback)
{
    _callbacks.insert_or_assign(std::string(name), std::move(callback));
}

} // namespace services
