#pragma once

#include "platform/scene/Tween.h"

namespace lib {
class AdServiceAdEventClass;
}

namespace tovan {

/// The adverts around the crafting sheet, which owns it: a banner while it is open, and now and then an interstitial
/// as it closes. A paying player sees neither.
class SheetAdverts final : public core::Object {
public:
    /// Shows the banner after the delay, or as soon afterwards as it has loaded.
    void PrepareBanner(double delaySeconds);
    void HideBanner();
    static void ShowInterstitialIfDue();

private:
    void ShowBanner();
    void OnAdLoaded(const lib::AdServiceAdEventClass& event);

    scene::Tween _bannerCall;
};

} // namespace tovan
