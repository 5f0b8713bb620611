#pragma once

#include "platform/core/Object.h"
#include "platform/services/PageBridge.h"

#include <map>
#include <string>

namespace services {

/// The web page around a browser build, on this computer. It notes each call in the outbox "page", and throws on a
/// function that it does not have, as a page's script would. It sells nothing: a browser build sells through the test
/// store.
class LocalPageBridge final : public PageBridge, public core::Object {
public:
    core::Value call(std::string_view function, const core::Value::List& arguments) override;
    void addCallback(std::string_view name, core::Callback<const core::Value::List&> callback) override;

private:
    std::map<std::string, core::Callback<const core::Value::List&>, std::less<>> _callbacks;
};

} // namespace services
