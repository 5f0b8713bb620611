/*
 * Runs the banner through a delayed call, a check for a loaded ad and, if need be, a wait for the
 * load event, and decides when an interstitial is due. HideBanner undoes whichever of these stages
 * has been reached. Banner lookups on the way to showing go through BannerForPlayer, which
 * destroys the banner of a paying player and reports none.
 */
#include "tovan/hud/SheetAdverts.h"

#include "tovan/model/GameDataClass.h"
#include "tovan/screens/shop/GameAdsClass.h"
#include "tovan/shell/GameClass.h"

namespace tovan {

namespace {

/// Null when there is none. A player who has begun to pay loses it for good.
lib::AdServiceAdBannerClass* BannerForPlayer()
{
    auto* banner = GameAdsClass::AdBanner();
    if (!banner || !GameClass::Obj->FlagPayingPlayer())
        return banner;
    GameAdsClass::AdServiceProviderBannerAd()->DestroyAdBanner(*banner);
    return nullptr;
}

} // namespace

void SheetAdverts::PrepareBanner(double delaySeconds)
{
    // A call that is still waiting keeps its original delay.
    if (!_bannerCall.isActive() && BannerForPlayer())
        _bannerCall = scene::delayCall(delaySeconds, {*this, &SheetAdverts::ShowBanner});
}

void SheetAdverts::ShowBanner()
{
    // Looked up again, since the player may have begun to pay during the delay.
    auto* banner = BannerForPlayer();
    if (!banner)
        return;
    if (banner->IsAdAvailable())
        banner->Show();
    else
        GameAdsClass::AdServiceProviderBannerAd()->listen(lib::AdServiceAdEventClass::AD_LOADED, *this,
                                                          &SheetAdverts::OnAdLoaded);
}

void SheetAdverts::OnAdLoaded(const lib::AdServiceAdEventClass& event)
{
    // Another ad's event is passed over, and the listener stays for the right one.
    if (!event.Ad() || event.Ad() != GameAdsClass::AdBanner())
        return;
    event.currentTarget()->unlisten(*this);
    event.Ad()->Show();
}

void SheetAdverts::HideBanner()
{
    // The call and the listener both go, so that nothing brings the banner up after the sheet has
    // closed.
    _bannerCall.cancel();
    auto* banner = GameAdsClass::AdBanner();
    if (!banner)
        return;
    GameAdsClass::AdServiceProviderBannerAd()->unlisten(*this);
    if (banner->IsShown())
        banner->Hide();
}

void SheetAdverts::ShowInterstitialIfDue()
{
    GameClass& game = *GameClass::Obj;
    auto* provider = GameAdsClass::AdServiceProviderBannerAd();
    const auto pointsNeeded = game.ItemData().dragonPointsNeededToSeeInterstitials;
    // Takes at least two fish and a points threshold that is set and reached.
    // TimeToShowInterstitial is asked last, only once all else holds.
    if (!game.FlagPayingPlayer() && provider && game.GameData().FishList().size() > 1 && pointsNeeded &&
        game.GameData().DragonPoints() >= *pointsNeeded && game.TimeToShowInterstitial())
        provider->showPendingInterstitial();
}

} // namespace tovan
