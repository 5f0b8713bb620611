#pragma once

#include "platform/core/Value.h"

#include <functional>

namespace services {

/// The small native extensions that tell about the app and the device: "appHelper", "deviceInfo" and "vendorID".
class Extensions {
public:
    /// An open extension. It answers a call by name, with null when it does not know.
    using Context = std::function<core::Value(std::string_view call)>;

    virtual ~Extensions() = default;

    /// Empty when the device has no such extension.
    virtual Context open(std::string_view id) = 0;
};

/// Answers from the build and from the device's settings.
class LocalExtensions final : public Extensions {
public:
    Context open(std::string_view id) override;
};

} // namespace services
