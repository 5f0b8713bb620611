#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"

namespace services {

/// The script bridge to the web page around a browser build. A desktop has none.
class PageBridge {
public:
    virtual ~PageBridge() = default;

    /// Calls a function of the page. Throws when the page fails.
    virtual core::Value call(std::string_view function, const core::Value::List& arguments) = 0;
    /// Lets the page call into the app.
    virtual void addCallback(std::string_view name, core::Callback<const core::Value::List&> callback) = 0;
};

} // namespace services
