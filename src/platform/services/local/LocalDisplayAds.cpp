/*
 * Acts as an ad network with the adverts of the local content. A request starts a one-second
 * timer, whose end sets a ready flag or reports a failure, and nothing can be shown until that
 * flag is set. A banner stays ready until it is destroyed or requested anew, while an interstitial
 * is used up by one showing. Both kinds draw on one counter, so they move through the same list
 * together.
 */
#include "platform/services/local/LocalDisplayAds.h"

#include "platform/host/Device.h"
#include "platform/scene/Stage.h"
#include "platform/services/local/AdvertViews.h"
#include "platform/services/local/LocalContent.h"
#include "platform/services/local/LocalTexts.h"
#include "platform/services/local/SystemPopUp.h"

namespace services {

namespace {

constexpr double LOAD_MS = 1000;

} // namespace

void LocalDisplayAds::initialise(const std::string&, core::Callback<Notice> listener)
{
    _listener = std::move(listener);
    _adverts = readLocalContent()["adverts"];
}

void LocalDisplayAds::requestBanner()
{
    note("request", "banner");
    destroyBanner();
    load(_bannerLoad, [this] { _bannerReady = true; });
}

bool LocalDisplayAds::setBannerVisible(bool visible)
{
    if (!_bannerReady)
        return false;
    // Nothing here clears _bannerView, so showing the banner again depends on the reference being
    // empty once its view is disposed.
    if (visible && !_bannerView)
        _bannerView = scene::Stage::current().addChild(scene::make<AdvertBanner>(nextAdvert("banner")));
    else if (!visible && _bannerView)
        _bannerView->dispose();
    return true;
}

bool LocalDisplayAds::refreshBanner()
{
    // Every showing takes the next advert anyway.
    return _bannerReady;
}

bool LocalDisplayAds::destroyBanner()
{
    // Stopped so that a load still under way cannot make the banner ready afterwards. Hiding has
    // to come before the flag is cleared, because setBannerVisible() returns early when no banner
    // is ready and would leave the view on the stage.
    _bannerLoad.stop();
    setBannerVisible(false);
    return std::exchange(_bannerReady, false);
}

bool LocalDisplayAds::loadInterstitial(const std::string&, bool showWhenLoaded)
{
    if (_interstitialLoad.isRunning())
        return false;
    note("request", "interstitial");
    load(_interstitialLoad, [this, showWhenLoaded] {
        // Set first, because showInterstitial() returns at once without it and clears it when it
        // goes ahead.
        _interstitialReady = true;
        if (showWhenLoaded)
            showInterstitial();
    });
    return true;
}

void LocalDisplayAds::showInterstitial()
{
    if (!std::exchange(_interstitialReady, false))
        return;
    const auto screen = scene::make<AdvertScreen>(localText("Advert", "IDS_LOCAL_ADVERT_HEADING"),
                                                  localText("Close", "IDS_LOCAL_CLOSE"));
    screen->showAdvert(nextAdvert("interstitial"));
    // Holds a bare pointer, because the screen's own listener keeps this callback, and a shared
    // pointer in it would make the screen own itself.
    const core::Callback<> dismiss{*this, [this, shown = screen.get()] {
                                       shown->dispose();
                                       tellLater(Notice::ScreenDismissed);
                                   }};
    screen->listen(ui::CLOSE, *screen, [dismiss] { dismiss(); });
    showSystemPopUp(screen, dismiss);
    tellLater(Notice::ScreenPresented);
}

void LocalDisplayAds::load(core::Timer& timer, std::function<void()> onReceived)
{
    timer.startOnce(LOAD_MS, {*this, [this, onReceived = std::move(onReceived)] {
                                  // The network is checked when the timer ends, not when it
                                  // starts. An empty list counts as a failure, which also keeps
                                  // nextAdvert() from dividing by zero.
                                  const bool received =
                                      host::Device::current().http().isOnline() && _adverts.size() > 0;
                                  if (received)
                                      onReceived();
                                  tellLater(received ? Notice::Received : Notice::FailedToReceive);
                              }});
}

const core::Value& LocalDisplayAds::nextAdvert(std::string_view kind)
{
    note("shown", kind);
    // With three adverts, showings 0, 1, 2 and 3 take adverts 0, 1, 2 and 0.
    return _adverts[_showings++ % _adverts.size()];
}

void LocalDisplayAds::note(std::string_view what, std::string_view kind) const
{
    host::Device::current().outbox().write(
        "ads", core::Value::Map{{std::string(what), kind}, {"childDirected", _childDirected}, {"test", _testAds}});
}

void LocalDisplayAds::tellLater(Notice notice)
{
    core::Scheduler::current().callLater({*this, [this, notice] { _listener(notice); }});
}

} // namespace services
