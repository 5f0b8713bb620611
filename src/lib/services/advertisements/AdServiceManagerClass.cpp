/*
 * Makes ad services on demand and keeps them by provider, so that callers asking for the same
 * network share one object.
 */
#include "lib/services/advertisements/AdServiceManagerClass.h"

#include "lib/services/advertisements/AdServiceAdMobClass.h"
#include "lib/services/advertisements/AdServiceVungleClass.h"

namespace lib {

AdServiceInterfaceClass* AdServiceManagerClass::CreateAdService(Provider provider, const core::Value& initData)
{
    // The init data of a repeated call are ignored.
    if (auto* existing = GetAdService(provider))
        return existing;

    std::shared_ptr<AdServiceInterfaceClass> service;
    if (provider == Provider::AD_PROVIDER_VUNGLE)
        service = std::make_shared<AdServiceVungleClass>();
    else if (provider == Provider::AD_PROVIDER_ADMOB && AdServiceAdMobClass::IsSupported())
        service = std::make_shared<AdServiceAdMobClass>();
    else
        return nullptr;

    // Initialised before it is stored: if Init throws, nothing is kept and a later call starts
    // afresh.
    service->Init(initData);
    return (_services[provider] = service).get();
}

AdServiceInterfaceClass* AdServiceManagerClass::GetAdService(Provider provider) const
{
    const auto found = _services.find(provider);
    return found == _services.end() ? nullptr : found->second.get();
}

} // namespace lib
