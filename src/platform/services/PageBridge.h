#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"

#include <stdexcept>

namespace services {

/// What `PageBridge::call` throws when the page refuses the app's script access.
struct SecurityError final : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The script bridge to the web page around a browser build. A desktop has none.
class PageBridge {
public:
    virtual ~PageBridge() = default;

    /// Calls a function of the page. Throws when the page fails, `SecurityError` when it refuses the call.
    virtual core::Value call(std::string_view function, const core::Value::List& arguments) = 0;
    /// Lets the page call into the app.
    virtual void addCallback(std::string_view name, core::Callback<const core::Value::List&> callback) = 0;
};

} // namespace services
