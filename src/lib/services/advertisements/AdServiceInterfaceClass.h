#pragma once

#include "lib/services/advertisements/AdServiceAdEventClass.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Value.h"

namespace lib {

/// One advertising network: it makes and owns adverts, and dispatches an `AdServiceAdEventClass` for what happens to
/// them. What a network does not offer does nothing and gives null. The `AdServiceManagerClass` owns it.
class AdServiceInterfaceClass : public core::EventDispatcher {
public:
    enum Provider { AD_PROVIDER_NONE, AD_PROVIDER_VUNGLE, AD_PROVIDER_ADMOB, AD_PROVIDER_IADS };

    // The keys of the init data.
    static constexpr const char* IOS_APP_ID = "IOS_APP_ID";
    static constexpr const char* ANDROID_APP_ID = "ANDROID_APP_ID";
    static constexpr const char* ADMOB_AD_UNIT_ID = "ADMOB_AD_UNIT_ID";
    static constexpr const char* ADMOB_INTERSTITIAL_UNIT_ID = "ADMOB_INTERSTITIAL_UNIT_ID";

    virtual void Init(const core::Value& initData) = 0;
    virtual void SetTestMode(bool /*on*/) {}

    // NOLINTNEXTLINE(performance-unnecessary-value-param): a banner keeps its name
    virtual AdServiceAdBannerClass* CreateAdBanner(std::string /*name*/) { return nullptr; }
    virtual void DestroyAdBanner(AdServiceAdBannerClass& /*banner*/) {}

    virtual AdServiceAdVideoClass* CreateAdVideo(bool /*incentivised*/ = true) { return nullptr; }
    virtual void DestroyAdVideo(AdServiceAdVideoClass& /*video*/) {}
    virtual AdServiceAdVideoClass* GetAdVideo(std::string_view /*name*/ = {}) const { return nullptr; }

    /// Loads an interstitial and shows it when it has arrived.
    virtual void showInterstitialAd() {}
    virtual void preloadInterstitialAd() {}
    /// Shows the preloaded one if it is ready.
    virtual void showPendingInterstitial() {}
};

} // namespace lib
