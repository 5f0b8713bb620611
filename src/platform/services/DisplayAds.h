#pragma once

#include "platform/core/Callback.h"

#include <string>

namespace services {

/// An advertising network's one banner and its full-screen interstitials. Calls that give false were refused.
class DisplayAds {
public:
    enum class Notice { Received, FailedToReceive, ScreenPresented, ScreenDismissed, LeftApplication };

    virtual ~DisplayAds() = default;

    /// Notices come in later frames.
    virtual void initialise(const std::string& bannerUnitId, core::Callback<Notice> listener) = 0;
    virtual void setChildDirected(bool childDirected) = 0;
    /// For this device.
    virtual void enableTestAds() = 0;

    /// Asks for a banner as wide as the screen, at its bottom, in place of any earlier one. It starts out hidden.
    virtual void requestBanner() = 0;
    /// Refused until a banner has been received.
    virtual bool setBannerVisible(bool visible) = 0;
    virtual bool refreshBanner() = 0;
    virtual bool destroyBanner() = 0;

    /// Refused while another load is running.
    virtual bool loadInterstitial(const std::string& unitId, bool showWhenLoaded) = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;
};

} // namespace services
