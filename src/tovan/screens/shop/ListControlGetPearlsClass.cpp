#include "tovan/screens/shop/ListControlGetPearlsClass.h"

#include "lib/ingamestore/InGameStoreClass.h"
#include "lib/locale/Loc.h"
#include "lib/platforms/PlatformInterfaceClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/screens/shop/GameAdsClass.h"
#include "tovan/screens/shop/GameShopClass.h"
#include "tovan/screens/shop/ShopList.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/PurchaseFlow.h"
#include "tovan/ui/Divider.h"

#include <fmt/format.h>

namespace tovan {

using lib::InGameStoreClass;
using lib::Loc;

namespace {

constexpr int MAX_QUEUED_COMMANDS = 5;

std::optional<ListedPearlOffer> Listed(const PearlOffer& offer)
{
    if (!GameShopClass::CheckValidForDevice(offer))
        return std::nullopt;
    if (GameAdsClass::IsValidIncentivisedAds(offer))
        return ListedPearlOffer{offer};
    if (offer.type != PearlOffer::IN_APP_PURCHASE || !InGameStoreClass::Obj ||
        !ShopRules::CheckSpecialOfferProductValid(GameClass::Obj->GameData(), offer))
        return std::nullopt;
    const auto product = InGameStoreClass::Obj->GetProductByID(offer.id);
    return product ? std::optional(ListedPearlOffer{offer, product->LocalizedPrice + " "}) : std::nullopt;
}

/// Also does what may help the next attempt.
std::optional<std::string> ReasonToRefusePurchase()
{
    GameClass& game = *GameClass::Obj;
    const InGameStoreClass* store = InGameStoreClass::Obj;
    if (!game.ClientPlatform().HasNetworkConnection())
        return Loc::T("Please connect to the Internet for In App Purchase.", "IDS_IAP_NO_NETWORK_MESSAGE");
    if (game.ServerIsOffline())
        return Loc::T(
            fmt::format("{} servers are currently offline. Please try again in a short while.", Settings::GAME_NAME),
            "IDS_IAP_SERVER_OFFLINE_MESSAGE", {Settings::GAME_NAME});
    if (!store)
        return Loc::T("In App Purchase not initialized. Please contact the developer.",
                      "IDS_IAP_NOT_INITIALIZED_MESSAGE");
    if (!store->IsPurchaseEnabled())
        return Loc::T("In App Purchase not enabled. Please upgrade your Google Market app to the latest version.",
                      "IDS_IAP_GOOGLE_PLAY_UPDATE_MESSAGE");
    if (!store->IsStoreOpen()) {
        game.Purchases().OfferProducts();
        return Loc::T("In App Purchase data not available. Please try again in a few minutes.",
                      "IDS_IAP_DATA_NOT_AVAILABLE_MESSAGE");
    }
    game.ServerPhp().SendFirstQueuedMessage();
    if (game.ServerPhp().QueuedMessagesCount() > MAX_QUEUED_COMMANDS)
        return Loc::T("Synchronising with server. Please try again in a moment.", "IDS_IAP_SYNCHRONISING");
    return std::nullopt;
}

} // namespace

bool ListControlGetPearlsClass::CheckInAppPurchaseAvailability()
{
    const auto refusal = ReasonToRefusePurchase();
    if (refusal)
        GameClass::ShowAlertOk(*refusal, Loc::T("In App Purchase not available", "IDS_IAP_UNAVAILABLE_TITLE"),
                               lib::AlertType::ALERT_STOP);
    return !refusal;
}

void ListControlGetPearlsClass::initialize()
{
    constexpr double FOOTER_HEIGHT = 36;

    _pearlsButtonListItems = AddShopList<ListItemRendererPearlsClass>(
        *this, {*this, &ListControlGetPearlsClass::ItemRendererTriggeredHandler});
    _pearlsButtonListItems->setAnchors({.left = 0, .right = 0, .top = 0, .bottom = FOOTER_HEIGHT});

    const auto divider = addChild(scene::make<Divider>());
    divider->setAnchors(
        {.left = ui::share(0.025), .right = ui::share(0.025), .top = ui::from(*_pearlsButtonListItems)});
    lib::ControlsHelper::CreateLabel(Loc::T("Any purchase will remove ads.", "IDS_SHOP_PEARLS_LABEL_FOOTER"),
                                     styles::SMALL_WHITE_CENTER_LABEL, this)
        ->setAnchors({.left = 8, .right = 8, .top = ui::from(*divider), .bottom = 0});

    GameClass::Obj->GameData().listen(GameDataClass::EVENT_STORE_PURCHASE_SUCCESSFUL, *this,
                                      &ListControlGetPearlsClass::StorePurchaseSuccessfulHandler);
    InitialiseProductItems();
}

void ListControlGetPearlsClass::InitialiseProductItems()
{
    std::vector<ListedPearlOffer> rows;
    for (const auto& group : GameClass::Obj->GetItemDataPearls()) {
        for (const PearlOffer& offer : group) {
            if (const auto row = Listed(offer)) {
                rows.push_back(*row);
                break;
            }
        }
    }
    _pearlsButtonListItems->items().assign(std::move(rows));
    GameClass::Obj->GameData().SetSpecialOffersSeen(true);
}

void ListControlGetPearlsClass::ItemRendererTriggeredHandler(ListItemRendererPearlsClass& row)
{
    if (GameAdsClass::IsValidIncentivisedAds(row.item().offer)) {
        ListedPearlOffer played = row.item();
        played.videoPlayed = true;
        _pearlsButtonListItems->items().set(row.index(), std::move(played));
        GameAdsClass::PlayIncentivisedVideoAd();
    } else if (CheckInAppPurchaseAvailability()) {
        GameClass::Obj->Purchases().BuyFromInGameStore(row.item().offer.id);
    }
}

void ListControlGetPearlsClass::StorePurchaseSuccessfulHandler(const core::Event& event)
{
    // Building the rows again would also give a video row that the player has pressed back.
    const auto& bought = event.data<PearlOffer>();
    const auto& rows = _pearlsButtonListItems->items();
    if (!bought.id.empty() && ShopRules::IsSpecialOfferItem(bought) &&
        !ShopRules::CheckSpecialOfferProductValid(GameClass::Obj->GameData(), bought) &&
        std::ranges::any_of(rows, [&](const ListedPearlOffer& row) { return row.offer.id == bought.id; }))
        InitialiseProductItems();
}

} // namespace tovan
