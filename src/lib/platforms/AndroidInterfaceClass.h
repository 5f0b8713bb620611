#pragma once

#include "lib/platforms/PlatformInterfaceClass.h"

namespace lib {

/// An Android device, known by its vendor id or else by a network hardware address.
class AndroidInterfaceClass final : public PlatformInterfaceClass {
public:
    explicit AndroidInterfaceClass(Hooks hooks) : PlatformInterfaceClass("n", std::move(hooks)) {}

    void Initialise(const core::Value& loaderParameters) override;
    bool HasNetworkConnection() const override;
};

} // namespace lib
