#pragma once

#include "lib/platforms/PlatformInterfaceClass.h"

#include <optional>

namespace lib {

/// An iOS device. This build has none of its native parts, so every such device has the fall-back id and there is no
/// beta-testing service to talk to.
class IOSInterfaceClass final : public PlatformInterfaceClass {
public:
    explicit IOSInterfaceClass(Hooks hooks) : PlatformInterfaceClass("a", std::move(hooks)) {}

    void Initialise(const core::Value&) override
    {
        Log("IOSInterfaceClass::Initialise()");
        SetDeviceId(VendorIdFromOS().value_or(""));
    }

    std::optional<std::string> VendorIdFromOS() const { return std::nullopt; }
    void InitialiseTestFlight(std::string_view /*token*/) {}
    void SubmitCustomTestFlightFeedback(std::string_view /*text*/) {}
};

} // namespace lib
