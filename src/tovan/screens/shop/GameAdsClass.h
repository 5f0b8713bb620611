#pragma once

#include "lib/services/advertisements/AdServiceManagerClass.h"

namespace tovan {

struct PearlOffer;

/// The game's side of its adverts: it prepares the gem sheet's banner, and runs the rewarded video from the pond's
/// panel to the pearls it pays. The game controller owns the one instance, which the static operations go to.
class GameAdsClass final : public core::Object {
public:
    /// Creates the ad services.
    GameAdsClass();
    ~GameAdsClass() override;

    // Null where the device has no such service.

    /// Also shows the interstitials.
    static lib::AdServiceInterfaceClass* AdServiceProviderBannerAd();
    static lib::AdServiceInterfaceClass* AdServiceProviderVideoAd();
    /// The gem sheet's. Null for a player who was paying when the game started, and once it has been destroyed.
    static lib::AdServiceAdBannerClass* AdBanner() { return Obj->_adBanner.get(); }

    /// After every load of start data.
    static void PreloadAds();

    /// Says so when no video is available.
    static void PlayIncentivisedVideoAd();
    static bool IsIncentivisedVideoAdAvailable();
    /// Whether videos are offered on this device.
    static bool AllowedIncentivisedVideoAds();
    static bool IsValidIncentivisedAds(const PearlOffer& offer);
    /// The pond's "Earn pearls!" panel. It is added only while a video can be played.
    static void AddRemoveInfoPanelIncentivisedAds(bool add);

private:
    static inline GameAdsClass* Obj = nullptr;

    void InitialiseAdServices();
    void OnVideoReady();
    void OnVideoStarted();
    void OnVideoViewed();
    void OnVideoCompleted();

    lib::AdServiceManagerClass _adServiceManager;
    core::Ref<lib::AdServiceAdBannerClass> _adBanner;
    bool _musicWasOn = false;
    bool _soundWasOn = false;
};

} // namespace tovan
