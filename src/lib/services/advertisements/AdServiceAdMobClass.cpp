/*
 * Drives the device's display ads: one banner and a supply of interstitials. Init hands over the
 * banner's unit id, stores the interstitial's and preloads the first interstitial; the notice
 * listener then asks for another when one is used up or fails to arrive. The banner object holds
 * just its own visible flag and works through the static methods, since the network itself has a
 * single banner.
 */
#include "lib/services/advertisements/AdServiceAdMobClass.h"

#include "platform/services/DisplayAds.h"
#include "platform/services/Services.h"

namespace lib {

namespace {

// Dereferences without a check, so IsSupported must hold first; AdServiceManagerClass asks it
// before making the service.
services::DisplayAds& Network()
{
    return *services::Services::current().displayAds;
}

class AdServiceAdBannerAdMobClass final : public AdServiceAdBannerClass {
public:
    explicit AdServiceAdBannerAdMobClass(std::string name) : AdServiceAdBannerClass(std::move(name)) {}

    void Show() override
    {
        // The flag follows what the network accepted: a Show before the banner has been received
        // leaves IsShown false.
        if (AdServiceAdMobClass::SetVisibility(true))
            _visible = true;
    }
    void Hide() override
    {
        if (!AdServiceAdMobClass::SetVisibility(false))
            return;
        _visible = false;
        AdServiceAdMobClass::Refresh();
    }
    bool IsAdAvailable() const override { return true; }
    bool IsShown() const override { return _visible; }

private:
    bool _visible = false;
};

} // namespace

bool AdServiceAdMobClass::IsSupported()
{
    return services::Services::current().displayAds != nullptr;
}

bool AdServiceAdMobClass::SetVisibility(bool visible)
{
    return Network().setBannerVisible(visible);
}

void AdServiceAdMobClass::Refresh()
{
    Network().refreshBanner();
}

void AdServiceAdMobClass::Init(const core::Value& initData)
{
    using Notice = services::DisplayAds::Notice;
    Network().initialise(initData[ADMOB_AD_UNIT_ID].toText(),
                         {*this, [this](Notice notice) {
                              if (notice == Notice::FailedToReceive || notice == Notice::ScreenDismissed)
                                  preloadInterstitialAd();
                          }});
    Network().setChildDirected(true);
    // Must be set before the preload below, which passes it to the network.
    _interstitialUnitId = initData[ADMOB_INTERSTITIAL_UNIT_ID].toText();
    preloadInterstitialAd();
}

void AdServiceAdMobClass::SetTestMode(bool on)
{
    if (on)
        Network().enableTestAds();
}

AdServiceAdBannerClass* AdServiceAdMobClass::CreateAdBanner(std::string name)
{
    // Releases this service's hold on the earlier banner, so callers should drop the pointer they
    // got for it.
    _banner = std::make_shared<AdServiceAdBannerAdMobClass>(std::move(name));
    Network().requestBanner();
    return _banner.get();
}

void AdServiceAdMobClass::DestroyAdBanner(AdServiceAdBannerClass& banner)
{
    Network().destroyBanner();
    banner.dispose();
}

void AdServiceAdMobClass::showInterstitialAd()
{
    // The flag asks for showing on arrival; preloadInterstitialAd passes false and leaves the
    // showing to showPendingInterstitial.
    Network().loadInterstitial(_interstitialUnitId, true);
}

void AdServiceAdMobClass::preloadInterstitialAd()
{
    Network().loadInterstitial(_interstitialUnitId, false);
}

void AdServiceAdMobClass::showPendingInterstitial()
{
    if (Network().isInterstitialReady())
        Network().showInterstitial();
}

} // namespace lib
