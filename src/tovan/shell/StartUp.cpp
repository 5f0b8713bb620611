#include "tovan/shell/StartUp.h"

#include "lib/audio/AudioClass.h"
#include "lib/controls/OrvaneSlideTransitionManager.h"
#include "lib/locale/Loc.h"
#include "lib/platforms/DeviceDetailsClass.h"
#include "lib/platforms/PlatformInterfaceClass.h"
#include "platform/host/Device.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/protocol/CommandAnswer.h"
#include "tovan/model/protocol/ServerCommand.h"
#include "tovan/model/protocol/UpTestScript.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/screens/shop/GameAdsClass.h"
#include "tovan/screens/social/GameSocialClass.h"
#include "tovan/screens/social/LateGiftAnswers.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/ClientVersion.h"
#include "tovan/shell/DataFileLoader.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/GameClock.h"
#include "tovan/shell/LocalSnapshot.h"
#include "tovan/shell/PlayerIdentity.h"
#include "tovan/shell/PurchaseFlow.h"
#include "tovan/shell/RootClass.h"
#include "tovan/shell/SocialHookUp.h"

#include <fmt/format.h>

namespace tovan {

namespace {

using lib::AlertType;
using lib::DeviceDetailsClass;
using lib::Loc;

const host::Settings& DeviceSettings()
{
    return host::Device::current().settings();
}

bool IsServerUp(const std::optional<host::HttpResponse>& upTest)
{
    if (!upTest)
        return DeviceSettings().profile.loaderParameters.has("game_start_data");
    return upTest->ok() && UpTestScript::IsUp(upTest->body);
}

bool IsFirstTimePlayer(const GameDataClass& gameData)
{
    const GeneticsList& koi = gameData.FishList();
    return koi.size() == 1 && koi[0]->Fid() == 1 && koi[0]->Xp() == 0;
}

/// A game closed while it waited for a gift's answer still has the koi, which the queued command will give away. The
/// server may have refused the gift already, and keeps the koi then.
void DropGiftedKoi(GameClass& game)
{
    GameDataClass& gameData = game.GameData();
    for (const int id : game.ServerPhp().KoiOfQueuedGifts()) {
        const auto koi = gameData.GetFish(id);
        if (!koi)
            continue;
        gameData.RemoveFishFromSlots(*koi);
        LateGiftAnswers::Obj->Await(koi);
        if (koi == gameData.CurrentPondFish())
            gameData.SetCurrentPondFish(gameData.GetLastPlayedFish());
    }
}

} // namespace

StartUp::StartUp(GameClass& game, GameClock& clock, DataFileLoader& dataFiles, LocalSnapshot& snapshot)
    : _game(game), _clock(clock), _dataFiles(dataFiles), _snapshot(snapshot)
{
    dataFiles.listen(DataFileLoader::FILE_LOADED, *this, &StartUp::CheckForDataLoadComplete);
}

void StartUp::ServerConnectResponseHandler(const std::optional<host::HttpResponse>& response)
{
    const bool online = IsServerUp(response);
    _game.ServerPhp().SetServerIsOffline(!online);
    // Only a server that let the client in may stop it: any other answer leaves the player offline, and an offline
    // player is never held behind the update alert.
    _clientNeedsUpdate = online && response && IsClientOutdated(response->body, AppClass::Version());
    if (_clientNeedsUpdate)
        _game.ShowClientNeedsToBeUpdated();

    RequestDataFiles();
    UpdatePlayerUidAndGameStartData(_snapshot.LoadGameFromCache(std::bind_front(&StartUp::ProcessGameStartData, this)));
    _game.Social().InitialiseSocialPlatforms();
    if (_identityAwaitsNetwork)
        _game.Social().SocialPlatformManager()->listen(
            lib::SocialEventClass::SOCIAL_PLATFORM_CONNECTED, *this, [this](const lib::SocialEventClass&) {
                if (const auto resumed = std::exchange(_identityAwaitsNetwork, std::nullopt))
                    UpdatePlayerUidAndGameStartData(*resumed);
            });
    GameSocialClass::Obj->Initialise();
    _game.Purchases().InitaliseInGameStore();
}

void StartUp::OnAssetsLoaded()
{
    _assetsLoaded = true;
    CheckForDataLoadComplete();
}

void StartUp::GetGameStartData()
{
    _game.ServerPhp().listen(ServerResponseEvent::GET_GAME_START_DATA, *this, &StartUp::OnGameStartData);
    _game.ServerPhp().GetGameStartData();
}

void StartUp::Reload()
{
    RequestDataFiles();
    // Start data that have come in since the wipe are as good as new ones, and would open the game a second time.
    if (!_game.GameData().HasPendingData())
        GetGameStartData();
}

void StartUp::RequestDataFiles()
{
    const char* shippedCopies = DeviceDetailsClass::Obj->ClientLocationOnMobile() ? "./data/" : "../ServerCode/";
    _dataFiles.RequestMissing(_game.ServerIsOffline() ? shippedCopies : _game.RootURL());
}

void StartUp::UpdatePlayerUidAndGameStartData(bool resumed)
{
    // A browser's player is whoever is logged in to the page's social network.
    // Without the network no start data would ever come, so the step runs again once the network connects.
    if (DeviceDetailsClass::Obj->ClientLocationOnFacebook() && !_game.Social().GetBestAvailableSocialPlatform()) {
        _identityAwaitsNetwork = resumed;
        return;
    }
    if (resumed)
        return ResumePlayerIdentity(_game);
    if (TakePlayerIdentity(_game))
        GetGameStartData();
}

void StartUp::OnGameStartData(const ServerResponseEvent& answer)
{
    _game.ServerPhp().unlisten(ServerResponseEvent::GET_GAME_START_DATA, *this);
    const std::string result = answer.Result();
    if (CommandAnswer::StartData::IsGranted(result))
        ProcessGameStartData(answer.data);
    else if (result == ResultCode::UNAUTHORIZED)
        GameClass::ShowAlert("You are not authorised to use this game server. Please ask " +
                                 DeviceSettings().text("serverContact", "its operator") + " for access.",
                             {}, AlertType::ALERT_STOP, {});
    else if (result == ResultCode::Offline::CONNECT_TO_SERVER)
        OfferRetry();
    else
        lib::Common::OutputAppendText(fmt::format("{}: {}", ServerCommand::GET_GAME_START_DATA, result),
                                      lib::Common::LOG_GAME_ERROR);
}

void StartUp::OfferRetry()
{
    const auto retry = [this] {
        _game.ServerPhp().SetServerIsOffline(false);
        GetGameStartData();
    };
    GameClass::ShowAlert(
        Loc::T("Cannot connect to game server. Please check your internet connection and retry.",
               "IDS_GAMESTART_CONNECT_SERVER"),
        {}, AlertType::ALERT_INFO,
        {{.label = Loc::T("Retry", "IDS_RETRY"), .triggered = {*this, retry}, .backButtonDefault = true}});
}

void StartUp::ProcessGameStartData(const core::Value& data)
{
    const auto startData = CommandAnswer::StartData::Read(data);
    if (startData.time)
        _clock.Synchronise(*startData.time);
    else
        _clock.Resume();
    _isNewUser = startData.isNewUser;
    _game.GameData().SetPendingData(data);
    CheckForDataLoadComplete();
}

void StartUp::CheckForDataLoadComplete()
{
    GameDataClass& gameData = _game.GameData();
    if (!_assetsLoaded || !_game.Data().AllLoaded() || !gameData.HasPendingData())
        return;
    gameData.LoadPendingData();
    if (!gameData.IsLoaded())
        return;
    DropGiftedKoi(_game);
    if (gameData.FishList().empty())
        return GameClass::HandleError("The start data hold no koi");
    PrepareToStartGame();
}

void StartUp::PrepareToStartGame()
{
    AppClass::Obj->RootInstance().HideWaitingForServerAlert();
    if (_clientNeedsUpdate)
        return;

    if (IsFirstTimePlayer(_game.GameData())) {
        _game.AnalyticsTrackFTUE("iap_alert");
        GameClass::ShowAlertOk(
            Loc::T("This mobile app contains in-app purchases. In-app purchases cost real money and are charged to "
                   "your account. To disable or adjust the ability to make in-app purchases, adjust your device "
                   "settings.",
                   "IDS_IAP_WARNING_BODY"),
            Loc::T("In-App Purchases", "IDS_IAP_WARNING_TITLE"), AlertType::ALERT_INFO, {*this, &StartUp::StartGame});
    } else {
        _game.GameData().PrepareOnStartGame();
        StartGame();
    }
    GameAdsClass::PreloadAds();
}

void StartUp::StartGame()
{
    // An error has wiped the state while the notice was up; the reload comes back here.
    if (!_game.GameData().IsLoaded())
        return;
    _snapshot.DiscardResumed();

    RootClass& root = AppClass::Obj->RootInstance();
    root.CloseAssetLoadingScreen();
    _game.Audio().SetSoundOn(_isNewUser || _game.FlagSound());
    _game.Audio().SetMusicOn(_isNewUser || _game.FlagMusic());
    root.TransitionManager().PushOntoStack(RootClass::MAIN_MENU);
    root.showScreen(RootClass::POND);

    // No sooner: the store consumes what it still holds, and only from here on would a snapshot keep the receipts.
    _game.Purchases().OfferProducts();
    if (_game.ClientPlatform().HasNetworkConnection())
        _game.ServerPhp().SendFirstQueuedMessage();
}

} // namespace tovan
