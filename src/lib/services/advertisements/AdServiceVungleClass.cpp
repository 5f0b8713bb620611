/*
 * Plays rewarded videos through the device's video network and turns its callbacks into ad events.
 * Init connects the listeners and keeps the network if it could be created; CreateAdVideo then
 * gives that network to the single video. Each callback goes out through Announce, which attaches
 * the video, or null while there is none.
 */
#include "lib/services/advertisements/AdServiceVungleClass.h"

#include "platform/services/Services.h"
#include "platform/services/VideoAds.h"

namespace lib {

namespace {

using AdEvent = AdServiceAdEventClass;

class AdServiceAdVideoVungleClass final : public AdServiceAdVideoClass {
public:
    explicit AdServiceAdVideoVungleClass(std::shared_ptr<services::VideoAds> network) : _network(std::move(network)) {}

    // The network is null when Init could not create it; Show then does nothing.
    bool IsAdAvailable() const override { return _network && _network->isAdAvailable(); }
    void Show() override
    {
        if (IsAdAvailable())
            _network->playAd(
                {.soundEnabled = SoundEnabled, .incentivised = IsIncentivised, .incentivisedUserId = UserData});
    }

private:
    std::shared_ptr<services::VideoAds> _network;
};

} // namespace

void AdServiceVungleClass::Init(const core::Value& initData)
{
    std::vector<std::string> appIds;
    for (const char* key : {IOS_APP_ID, ANDROID_APP_ID})
        if (initData.has(key))
            appIds.push_back(initData[key].toText());

    const services::VideoAds::Listeners listeners{
        .started = {*this, [this] { Announce(AdEvent::AD_STARTED); }},
        .finished = {*this, [this](bool tapped) { Announce(tapped ? AdEvent::AD_CLICKED : AdEvent::AD_FINISHED); }},
        .playable = {*this, [this](bool ready) { Announce(ready ? AdEvent::AD_LOADED : AdEvent::AD_LOAD_FAILED); }},
        .viewed = {*this, &AdServiceVungleClass::OnViewed},
    };
    // Must come before CreateAdVideo: the video copies this pointer when it is made and does not
    // see a later change.
    if (const auto& network = services::Services::current().videoAds; network && network->create(appIds, listeners))
        _network = network;
}

AdServiceAdVideoClass* AdServiceVungleClass::CreateAdVideo(bool incentivised)
{
    if (!_video) {
        _video = std::make_shared<AdServiceAdVideoVungleClass>(_network);
        // Applies to the first call alone; later calls return the same video with its setting
        // unchanged.
        _video->IsIncentivised = incentivised;
    }
    return _video.get();
}

void AdServiceVungleClass::OnViewed(double secondsWatched, double length)
{
    // The share must exceed 0.8: 25 of 30 seconds earns the reward, 24 of 30 does not.
    const bool earned = _video && _video->IsIncentivised && secondsWatched / length > AD_VIEW_COMPLETE_PERCENT;
    Announce(earned ? AdEvent::AD_VIEW_COMPLETED : AdEvent::AD_VIEWED);
}

void AdServiceVungleClass::Announce(std::string_view type)
{
    AdEvent event(type, _video.get());
    dispatch(event);
}

} // namespace lib
