#pragma once

#include "platform/core/Timer.h"
#include "platform/core/Value.h"
#include "platform/services/VideoAds.h"

namespace services {

class AdvertScreen;

/// Plays a silent slide show of the game's own pictures in place of a video, and notes each viewing in the outbox
/// "ads". It can be skipped at any time. The next one takes a few seconds to get ready, and needs a network.
class LocalVideoAds final : public VideoAds, public core::Object {
public:
    static constexpr double LENGTH_SECONDS = 15;

    bool create(const std::vector<std::string>& appIds, Listeners listeners) override;
    bool isAdAvailable() const override { return _ready; }
    void playAd(const Configuration& configuration) override;

private:
    void load();
    void advance(double seconds);
    void finish();

    Listeners _listeners;
    core::Value _slides;
    core::Timer _load;
    core::Ref<AdvertScreen> _screen;
    std::size_t _slidesShown = 0;
    double _secondsWatched = 0;
    bool _ready = false;
};

} // namespace services
