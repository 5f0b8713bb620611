/*
 * Creates one ad service for banners and one for videos, and carries a rewarded video from its
 * loading to its payment. PreloadAds subscribes to the video's events: loading may add the pond's
 * panel, starting pauses the game and mutes it, viewing brings the audio back, and completion also
 * pays the pearls. The static operations reach the instance through `Obj`, so they need it to be
 * constructed. The offer that pays is looked up when the video is played and again when it is
 * completed.
 */
#include "tovan/screens/shop/GameAdsClass.h"

#include "lib/audio/AudioClass.h"
#include "lib/locale/Loc.h"
#include "lib/platforms/DeviceDetailsClass.h"
#include "platform/host/Device.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/screens/shop/GameShopClass.h"
#include "tovan/screens/shop/PopupVideoAdWatchedClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/PondLink.h"
#include "tovan/shell/RootClass.h"

#include <ranges>

namespace tovan {

namespace {

using AdEvent = lib::AdServiceAdEventClass;
using AdService = lib::AdServiceInterfaceClass;
using lib::Loc;

// Inclusive: version 7 gets no banner, version 8 does.
constexpr unsigned LAST_IOS_WITHOUT_BANNERS = 7;

// Gives the first match in the order of the item data, or null. The caller gets a pointer to the
// offer and does not own it.
template <class Predicate>
const PearlOffer* FindOffer(Predicate matches)
{
    for (const PearlOffer& offer : GameClass::Obj->GetItemDataPearls() | std::views::join)
        if (matches(offer))
            return &offer;
    return nullptr;
}

// Needs an incentive id besides the right type, because the id goes into the video's user data and
// into the recorded claim.
const PearlOffer* RewardOffer()
{
    return FindOffer([](const PearlOffer& offer) {
        return GameAdsClass::IsValidIncentivisedAds(offer) && !offer.incentiveId.empty();
    });
}

bool WantsBanner()
{
    const auto& device = *lib::DeviceDetailsClass::Obj;
    const bool isOldIOS =
        device.Platform() == lib::DeviceDetailsClass::IOS && device.OSMajorVersion() <= LAST_IOS_WITHOUT_BANNERS;
    return !GameClass::Obj->FlagPayingPlayer() && !isOldIOS;
}

} // namespace

GameAdsClass::GameAdsClass()
{
    InitialiseAdServices();
    // Set last, which works because InitialiseAdServices uses the member directly and not through
    // `Obj`.
    Obj = this;
}

GameAdsClass::~GameAdsClass()
{
    Obj = nullptr;
}

void GameAdsClass::InitialiseAdServices()
{
    const auto id = [](std::string_view setting) { return host::Device::current().settings().text(setting, "local"); };
    if (auto* banners = _adServiceManager.CreateAdService(
            AdService::AD_PROVIDER_ADMOB,
            core::Value::Map{{AdService::ADMOB_AD_UNIT_ID, id("bannerAdUnitId")},
                             {AdService::ADMOB_INTERSTITIAL_UNIT_ID, id("interstitialAdUnitId")}}))
        banners->SetTestMode(false);
    _adServiceManager.CreateAdService(AdService::AD_PROVIDER_VUNGLE,
                                      core::Value::Map{{AdService::IOS_APP_ID, id("videoAdAppIdIOS")},
                                                       {AdService::ANDROID_APP_ID, id("videoAdAppIdAndroid")}});
}

AdService* GameAdsClass::AdServiceProviderBannerAd()
{
    return Obj->_adServiceManager.GetAdService(AdService::AD_PROVIDER_ADMOB);
}

AdService* GameAdsClass::AdServiceProviderVideoAd()
{
    return Obj->_adServiceManager.GetAdService(AdService::AD_PROVIDER_VUNGLE);
}

void GameAdsClass::PreloadAds()
{
    if (WantsBanner()) {
        if (!AdServiceProviderBannerAd())
            return;
        Obj->_adBanner = AdServiceProviderBannerAd()->CreateAdBanner("PopupUnlockLevelClass");
    }

    AdService* videos = AdServiceProviderVideoAd();
    if (!videos)
        return;
    videos->CreateAdVideo();
    videos->listen(AdEvent::AD_LOADED, *Obj, &GameAdsClass::OnVideoReady);
    videos->listen(AdEvent::AD_STARTED, *Obj, &GameAdsClass::OnVideoStarted);
    videos->listen(AdEvent::AD_VIEWED, *Obj, &GameAdsClass::OnVideoViewed);
    videos->listen(AdEvent::AD_VIEW_COMPLETED, *Obj, &GameAdsClass::OnVideoCompleted);

    // Runs the loaded handler by hand, in case a video is available already. It is left out when
    // there is no current koi, or when that is fish 1 with no experience: fish 1 with 10 points
    // passes, and so does fish 2 with none.
    const auto koi = GameClass::Obj->GameData().CurrentPondFish();
    if (koi && (koi->Fid() != 1 || koi->Xp() != 0))
        Obj->OnVideoReady();
}

bool GameAdsClass::IsIncentivisedVideoAdAvailable()
{
    const AdService* videos = AdServiceProviderVideoAd();
    // The order matters: the service and then its video may be null, and each is tested before it
    // is used.
    return videos && videos->GetAdVideo() && videos->GetAdVideo()->IsAdAvailable();
}

bool GameAdsClass::AllowedIncentivisedVideoAds()
{
    const PearlOffer* offer = FindOffer(IsValidIncentivisedAds);
    return offer && GameShopClass::CheckValidForDevice(*offer);
}

bool GameAdsClass::IsValidIncentivisedAds(const PearlOffer& offer)
{
    return offer.type == PearlOffer::INCENTIVISED_ADS;
}

// Removal is unconditional. Adding needs both a video that can play now and an offer valid for
// this device; otherwise the pond is left as it is.
void GameAdsClass::AddRemoveInfoPanelIncentivisedAds(bool add)
{
    if (!add)
        GameClass::Obj->Pond().RemoveVideoPanel();
    else if (IsIncentivisedVideoAdAvailable() && AllowedIncentivisedVideoAds())
        GameClass::Obj->Pond().AddVideoPanel();
}

void GameAdsClass::PlayIncentivisedVideoAd()
{
    // Looked up before the availability check, so without a paying offer the call ends silently,
    // with no alert.
    const PearlOffer* offer = RewardOffer();
    if (!offer)
        return;
    if (!IsIncentivisedVideoAdAvailable()) {
        GameClass::ShowAlertOk(
            Loc::T("Sorry, there are no videos to\nwatch at the moment.", "IDS_INCENTIVISED_ADS_NO_VIDEOS"),
            Loc::T("Information", "IDS_ALERT_INFORMATION"), lib::AlertType::ALERT_INFO);
        return;
    }

    const GameClass& game = *GameClass::Obj;
    // Neither pointer is tested here, as the availability check above is true only when both
    // exist.
    lib::AdServiceAdVideoClass& video = *AdServiceProviderVideoAd()->GetAdVideo();
    // One setting covers all of the video's sound, so switching off either music or sound silences
    // it.
    video.SoundEnabled = game.FlagMusic() && game.FlagSound();
    // The player's id and the incentive id joined by a bar, such as `42|abc`. A player without an
    // id gives `|abc`.
    video.UserData = game.GameData().PlayerProfile().Uid.value_or("") + "|" + offer->incentiveId;
    video.Show();
}

void GameAdsClass::OnVideoReady()
{
    if (GameClass::Obj->GameData().WantToWatchAnotherVideoAd())
        AddRemoveInfoPanelIncentivisedAds(true);
}

void GameAdsClass::OnVideoStarted()
{
    GameClass::Obj->SetPaused(true);
    lib::AudioClass& audio = GameClass::Obj->Audio();
    // Both states must be read before the muting below, or OnVideoViewed would restore silence.
    // The saved flags are not touched, so the player's choice stays as it was.
    _musicWasOn = audio.MusicOn();
    _soundWasOn = audio.SoundOn();
    audio.SetMusicOn(false);
    audio.SetSoundOn(false);
}

// Serves the viewed event and is also the first step of OnVideoCompleted. Running it for both does
// no harm, since it sets the same remembered values again.
void GameAdsClass::OnVideoViewed()
{
    GameClass::Obj->Audio().SetMusicOn(_musicWasOn);
    GameClass::Obj->Audio().SetSoundOn(_soundWasOn);
    // From the shop or under a pop-up, a running clock would use up the koi's boosts.
    if (PopupBaseClass::PopupCount() == 0 && AppClass::Obj->RootInstance().activeScreenID() == RootClass::POND)
        GameClass::Obj->SetPaused(false);
}

void GameAdsClass::OnVideoCompleted()
{
    // Comes first so that the audio returns even when the payment below is given up.
    OnVideoViewed();
    GameDataClass& gameData = GameClass::Obj->GameData();
    const PearlOffer* offer = RewardOffer();
    // Without a paying offer or loaded game data, nothing is added, recorded or shown.
    if (!offer || !gameData.IsLoaded())
        return;
    // The balance, the recorded claim and the pop-up all draw on the same offer, so the amount
    // shown is the amount added.
    gameData.AddPremiumCurrency(offer->quantity);
    gameData.CurrentSession()->AddAction(SessionAction::ClaimVideoReward{offer->incentiveId});
    scene::make<PopupVideoAdWatchedClass>(offer->quantity)->Show();
}

} // namespace tovan
