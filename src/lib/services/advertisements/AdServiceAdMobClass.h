#pragma once

#include "lib/services/advertisements/AdServiceInterfaceClass.h"

namespace lib {

/// The ad service for the banner and the interstitials, of which it always keeps one preloaded. It dispatches no
/// events: its banner counts as available at all times.
class AdServiceAdMobClass final : public AdServiceInterfaceClass {
public:
    static bool IsSupported();
    /// False while no banner has been received.
    static bool SetVisibility(bool visible);
    static void Refresh();

    void Init(const core::Value& initData) override;
    void SetTestMode(bool on) override;

    /// There is one banner: it takes the place of an earlier one.
    AdServiceAdBannerClass* CreateAdBanner(std::string name) override;
    void DestroyAdBanner(AdServiceAdBannerClass& banner) override;

    void showInterstitialAd() override;
    void preloadInterstitialAd() override;
    void showPendingInterstitial() override;

private:
    std::string _interstitialUnitId;
    std::shared_ptr<AdServiceAdBannerClass> _banner;
};

} // namespace lib
