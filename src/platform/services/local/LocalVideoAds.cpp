/*
 * Runs a cycle of loading, playing and finishing a slide show. load polls for a network and sets
 * _ready, playAd uses that up and opens the screen, and advance moves the show on by the time that
 * passes. The end of the time, Skip and the back key all lead to finish, which reports the viewing
 * and starts the next load. create must succeed first, as it supplies the slides and the
 * listeners.
 */
#include "platform/services/local/LocalVideoAds.h"

#include "platform/host/Device.h"
#include "platform/scene/Tween.h"
#include "platform/services/local/AdvertViews.h"
#include "platform/services/local/LocalContent.h"
#include "platform/services/local/LocalTexts.h"
#include "platform/services/local/SystemPopUp.h"

#include <fmt/format.h>

#include <cmath>

namespace services {

namespace {

constexpr double VIDEO_LOAD_MS = 5000;

} // namespace

bool LocalVideoAds::create(const std::vector<std::string>& appIds, Listeners listeners)
{
    _slides = readLocalContent()["video"];
    // Without an app id or slides nothing starts to load, so no ad becomes available.
    if (appIds.empty() || _slides.size() == 0)
        return false;
    _listeners = std::move(listeners);
    load();
    return true;
}

void LocalVideoAds::load()
{
    // Tries again every five seconds until there is a network, and tells the listener the outcome
    // of each try, failures included.
    _load.startRepeating(VIDEO_LOAD_MS, {*this, [this] {
                                             _ready = host::Device::current().http().isOnline();
                                             if (_ready)
                                                 _load.stop();
                                             _listeners.playable(_ready);
                                         }});
}

void LocalVideoAds::playAd(const Configuration& configuration)
{
    // The viewer's id stays out of the outbox: it names the player to the game server.
    host::Device::current().outbox().write("ads", core::Value::Map{{"request", "video"},
                                                                   {"ready", _ready},
                                                                   {"sound", configuration.soundEnabled},
                                                                   {"incentivised", configuration.incentivised}});
    // Takes the ready ad and clears the flag in one step, so a second call before the next load
    // shows nothing.
    if (!std::exchange(_ready, false))
        return;
    _secondsWatched = 0;
    _slidesShown = 0;

    const auto screen = scene::make<AdvertScreen>("", localText("Skip", "IDS_LOCAL_VIDEO_SKIP"));
    _screen = screen;
    screen->listen(ui::CLOSE, *this, &LocalVideoAds::finish);
    scene::animate(*screen, {*this, &LocalVideoAds::advance});
    showSystemPopUp(screen, {*this, &LocalVideoAds::finish});
    core::Scheduler::current().callLater(_listeners.started);
    // Puts up the heading and the first slide at once, without waiting for the first frame.
    advance(0);
}

void LocalVideoAds::advance(double seconds)
{
    // The cap makes the exact comparison below reliable, and keeps the reported time from
    // exceeding the length.
    _secondsWatched = std::min(_secondsWatched + seconds, LENGTH_SECONDS);
    if (_secondsWatched == LENGTH_SECONDS) {
        finish();
        return;
    }
    _screen->setHeading(localText("Video ends in {0:seconds} s", "IDS_LOCAL_VIDEO_ENDS_IN",
                                  {fmt::format("{}", std::ceil(LENGTH_SECONDS - _secondsWatched))}));
    _screen->setProgress(_secondsWatched / LENGTH_SECONDS);
    // Spreads the slides evenly: five of them over 15 seconds come at 0, 3, 6, 9 and 12.
    if (_secondsWatched * static_cast<double>(_slides.size()) >= LENGTH_SECONDS * static_cast<double>(_slidesShown))
        _screen->showAdvert(_slides[_slidesShown++]);
}

void LocalVideoAds::finish()
{
    // The last slide and a tap on Skip can end it in the same frame, and a viewing must pay once.
    if (!_screen)
        return;
    // Nothing here resets _screen, so the check above relies on the disposal to empty it.
    _screen->dispose();
    host::Device::current().outbox().write("ads", core::Value::Map{{"shown", "video"}, {"seconds", _secondsWatched}});
    core::Scheduler::current().callLater({*this, [this] {
                                              _listeners.viewed(_secondsWatched, LENGTH_SECONDS);
                                              _listeners.finished(false);
                                          }});
    load();
}

} // namespace services
