#pragma once

#include "platform/core/Timer.h"
#include "platform/core/Value.h"
#include "platform/services/DisplayAds.h"

namespace services {

/// Shows the adverts that ship with the game, in turn, and notes each showing in the outbox "ads". Like a real network
/// it takes a moment to load one, and fails to while the device is offline.
class LocalDisplayAds final : public DisplayAds, public core::Object {
public:
    void initialise(const std::string& bannerUnitId, core::Callback<Notice> listener) override;
    void setChildDirected(bool childDirected) override { _childDirected = childDirected; }
    void enableTestAds() override { _testAds = true; }

    void requestBanner() override;
    bool setBannerVisible(bool visible) override;
    bool refreshBanner() override;
    bool destroyBanner() override;

    bool loadInterstitial(const std::string& unitId, bool showWhenLoaded) override;
    bool isInterstitialReady() const override { return _interstitialReady; }
    void showInterstitial() override;

private:
    void load(core::Timer& timer, std::function<void()> onReceived);
    const core::Value& nextAdvert(std::string_view kind);
    void note(std::string_view what, std::string_view kind) const;
    void tellLater(Notice notice);

    core::Callback<Notice> _listener;
    core::Value _adverts;
    std::size_t _showings = 0;
    core::Timer _bannerLoad;
    core::Timer _interstitialLoad;
    core::Ref<core::Object> _bannerView;
    bool _bannerReady = false;
    bool _interstitialReady = false;
    bool _childDirected = false;
    bool _testAds = false;
};

} // namespace services
