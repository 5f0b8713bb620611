#pragma once

#include "lib/services/advertisements/AdServiceInterfaceClass.h"

#include <map>

namespace lib {

/// Keeps one ad service for each advertising network. The game controller owns it.
class AdServiceManagerClass final {
public:
    using Provider = AdServiceInterfaceClass::Provider;

    /// Makes and initialises the service unless it exists. Null when the device does not support that network.
    AdServiceInterfaceClass* CreateAdService(Provider provider, const core::Value& initData);
    AdServiceInterfaceClass* GetAdService(Provider provider) const;

private:
    std::map<Provider, std::shared_ptr<AdServiceInterfaceClass>> _services;
};

} // namespace lib
