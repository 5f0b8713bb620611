#pragma once

#include "lib/services/advertisements/AdServiceInterfaceClass.h"

namespace services {
class VideoAds;
}

namespace lib {

/// The ad service for the rewarded video. Where the network cannot be used its video exists but is never available.
class AdServiceVungleClass final : public AdServiceInterfaceClass {
public:
    /// More than this share of a video must be watched to earn its reward.
    static constexpr double AD_VIEW_COMPLETE_PERCENT = 0.8;

    static bool IsSupported() { return true; }

    void Init(const core::Value& initData) override;
    /// There is one video, made by the first call.
    AdServiceAdVideoClass* CreateAdVideo(bool incentivised) override;
    AdServiceAdVideoClass* GetAdVideo(std::string_view) const override { return _video.get(); }

private:
    void OnViewed(double secondsWatched, double length);
    void Announce(std::string_view type);

    std::shared_ptr<services::VideoAds> _network;
    std::shared_ptr<AdServiceAdVideoClass> _video;
};

} // namespace lib
