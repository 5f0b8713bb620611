#pragma once

#include "lib/platforms/PlatformInterfaceClass.h"

namespace lib {

/// The browser build inside the social network's page, which says who the player is and can be called back.
class FacebookGraphInterfaceClass final : public PlatformInterfaceClass {
public:
    explicit FacebookGraphInterfaceClass(Hooks hooks) : PlatformInterfaceClass("f", std::move(hooks)) {}

    void Initialise(const core::Value& loaderParameters) override;

    void RequestBrowserRefresh();
    void RequestPermissions();

    const std::string& DomainPrefix() const { return _domainPrefix; }
    const std::string& DomainBase() const { return _domainBase; }
    std::string FullDomain() const { return _domainPrefix + "." + _domainBase; }
    /// The browser's name.
    std::string UserAgent();

private:
    std::string _browser;
    std::string _domainBase;
    std::string _domainPrefix;
};

} // namespace lib
