/*
 * Builds the controller's jobs and carries out the steps that involve several of them: choosing
 * the platform, connecting to the server, wiping, reloading, and going to the background and back.
 * The constructor sets up the platform and analytics, while the server connection waits for
 * InitServerInterface. ClearLocalCache only empties things, so its callers here follow it with a
 * reload or a request for new start data. Pausing and deactivating are separate holds on one
 * clock, and each acts only when its value really changes.
 */
#include "tovan/shell/GameClass.h"

#include "lib/platforms/AndroidInterfaceClass.h"
#include "lib/platforms/DeviceDetailsClass.h"
#include "lib/platforms/FacebookGraphInterfaceClass.h"
#include "lib/platforms/IOSInterfaceClass.h"
#include "lib/services/notification/LocalNotificationManagerClass.h"
#include "platform/host/Device.h"
#include "platform/scene/Stage.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/EggNotifications.h"
#include "tovan/shell/GameJobs.h"
#include "tovan/shell/GameSounds.h"
#include "tovan/shell/RootClass.h"

namespace tovan {

using lib::DeviceDetailsClass;

GameClass::GameClass(std::string serverAddress) : _jobs(new Jobs{*this, std::move(serverAddress)})
{
    InitialiseClientPlatform();
    InitialiseAnalytics();
    scene::animate(_jobs->audio, &lib::AudioClass::advanceTime);
    // Set last: until then HandleError finds no controller and throws for an error that is not
    // silent, so a failed set-up ends in an exception and not in an alert.
    Obj = this;
}

GameClass::~GameClass()
{
    // The pond goes while all that it uses is still there.
    _jobs->pond.reset();
    // The other jobs are destroyed after this body, when Obj is already null, so their destructors
    // must not dereference it.
    Obj = nullptr;
}

void GameClass::InitialiseClientPlatform()
{
    const lib::PlatformInterfaceClass::Hooks hooks{{Social(), &SocialHookUp::ReceivedFromPlatformCallback},
                                                   HandleError};
    const std::string_view platform = DeviceDetailsClass::Obj->Platform();
    if (platform == DeviceDetailsClass::FACEBOOK)
        _jobs->clientPlatform = std::make_unique<lib::FacebookGraphInterfaceClass>(hooks);
    else if (platform == DeviceDetailsClass::IOS)
        _jobs->clientPlatform = std::make_unique<lib::IOSInterfaceClass>(hooks);
    else if (platform == DeviceDetailsClass::ANDROID)
        _jobs->clientPlatform = std::make_unique<lib::AndroidInterfaceClass>(hooks);
    else
        throw std::runtime_error("The game does not run on the kind of host that settings.json describes");
    ClientPlatform().Initialise(host::Device::current().settings().profile.loaderParameters);
}

void GameClass::InitialiseAnalytics()
{
    const std::string trackingId = host::Device::current().settings().text("analyticsId", "local");
    _jobs->analytics = lib::AnalyticsServiceClass::CreateAnalyticsService(
        lib::AnalyticsServiceClass::GOOGLE_ANALYTICS, core::Value::Map{{"ANALYTICS_ID", trackingId}});
    if (Analytics())
        Analytics()->TrackView("START");
}

void GameClass::InitServerInterface()
{
    // Listening starts before the connection, so that no answer to a tick can arrive unheard.
    ServerPhp().listen(ServerResponseEvent::COMMUNICATIONS_TICK, *this, [this](ServerResponseEvent& answer) {
        _jobs->tickAnswer.CommunicationsTick_CompleteHandler(answer.data);
    });
    ServerPhp().Initialise({_jobs->startUp, &StartUp::ServerConnectResponseHandler});
}

void GameClass::AssetsLoadCompleteHandler()
{
    PreLoadAudio(Audio(), *AssetManagerClass::Obj);
    scene::animate(OutsidePondWorldClock(), &armature::WorldClock::advanceTime);
    _jobs->startUp.OnAssetsLoaded();
}

void GameClass::RequestGameRefresh()
{
    // On Facebook the whole page is reloaded, which starts the game afresh; elsewhere the app
    // keeps running and only its data are fetched again.
    if (DeviceDetailsClass::Obj->ClientLocationOnFacebook())
        return dynamic_cast<lib::FacebookGraphInterfaceClass&>(ClientPlatform()).RequestBrowserRefresh();

    RootClass& root = AppClass::Obj->RootInstance();
    root.ShowWaitingForServerAlert();
    // The player is taken off the current screen before the reload, unless loading is under way or
    // the main menu is already showing.
    if (!root.IsLoading() && root.activeScreenID() != RootClass::MAIN_MENU)
        root.showScreen(RootClass::MAIN_MENU);
    _jobs->startUp.Reload();
}

void GameClass::ClearLocalCache()
{
    // Neither this pause nor the stopped ticking is undone here; that is left to whatever starts
    // the game again.
    SetPaused(true);
    _jobs->tick.CommunicationsPauseTicking();
    GameData().ClearAllData();
    _jobs->tickAnswer.Reset();
    ServerPhp().ResetServerMessageQueue();
    _jobs->snapshot.DeleteGameFromCache();
}

void GameClass::ClearAndRefreshCache()
{
    ClearLocalCache();
    RequestGameRefresh();
}

void GameClass::ResetAccount()
{
    ClearLocalCache();
    AppClass::Obj->RootInstance().ShowWaitingForServerAlert();
    // Registered before the request, so that an immediate answer is not missed. The handler
    // removes itself, or it would still be there at the next reset.
    ServerPhp().listen(ServerResponseEvent::RESET_ACCOUNT, *this, [this](const ServerResponseEvent&) {
        ServerPhp().unlisten(ServerResponseEvent::RESET_ACCOUNT, *this);
        GetGameStartData();
    });
    ServerPhp().ResetAccount();
}

void GameClass::SetPermissions(bool granted)
{
    _jobs->permissions = granted;
    ServerPhp().UpdateUserPermissions(granted);
}

void GameClass::RegisterFeedsIveSent(std::string_view postId, std::string_view storyId)
{
    ServerPhp().RegisterFeeds(postId, storyId);
}

void GameClass::SetPaused(bool paused)
{
    // SetPaused on the clock says whether the value changed, so pausing twice does not play the
    // pause music twice.
    if (_jobs->clock.SetPaused(paused))
        Audio().MusicPlay(paused ? lib::AudioClass::POND_PAUSE : lib::AudioClass::POND_RESUME);
}

void GameClass::SetDeactivated(bool deactivated)
{
    if (_jobs->clock.SetDeactivated(deactivated))
        deactivated ? OnStageDeactivated() : OnStageActivated();
}

void GameClass::OnStageDeactivated()
{
    // Only the audio output is switched off. The player's own sound and music flags stay as they
    // are, and OnStageActivated restores the output from them.
    Audio().SetMusicOn(false);
    Audio().SetSoundOn(false);
    UpdateEggReadyNotifications(GameData().Eggs());
    _jobs->tick.CommunicationsPauseTicking();
    _jobs->snapshot.SaveGameToCache();
}

void GameClass::OnStageActivated()
{
    Audio().SetMusicOn(FlagMusic());
    Audio().SetSoundOn(FlagSound());
    // The egg notifications are made anew from the nest at each deactivation, so dropping them all
    // here keeps old ones from piling up.
    lib::LocalNotificationManagerClass::CancelAllLocalNotifications();
    _jobs->tick.CommunicationsResumeTicking();
}

bool GameClass::HasFlag(int flag) const
{
    return GameData().HasFlag(flag);
}

void GameClass::SetFlag(bool on, int flag)
{
    GameData().SetFlag(on, flag);
}

bool GameClass::TimeToShowInterstitial()
{
    // Dividing by 1000.0 keeps the fraction: 90500 milliseconds are passed on as 90.5 seconds.
    return _jobs->interstitials.Allow(ElapsedTimeInMillisecondsSinceGameStart() / 1000.0,
                                      ItemData().interstitialTimeIntervals);
}

void GameClass::AnalyticsTrackFTUE(std::string_view milestone, std::string_view /*label*/)
{
    if (Analytics())
        Analytics()->TrackView("FTUE_" + std::string(milestone));
}

} // namespace tovan
