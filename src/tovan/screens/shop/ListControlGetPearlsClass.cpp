/*
 * Builds the list of pearl offers and acts on a tapped row. Offers come in groups from the game
 * data; each group yields at most one row, which is either a store product with its price or a
 * video. A tap on a video row marks it as played and starts the video, while a tap on a store row
 * first passes the purchase checks and then goes to the purchase flow. After a purchase the rows
 * are built again if a listed special offer has run out. The list has to exist before rows are
 * assigned, so initialize() makes it first.
 */
#include "tovan/screens/shop/ListControlGetPearlsClass.h"

#include "lib/ingamestore/InGameStoreClass.h"
#include "lib/locale/Loc.h"
#include "lib/platforms/PlatformInterfaceClass.h"
#include "platform/core/Text.h"
#include "tovan/model/FishNamesClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/net/ServerInterfaceClass.h"
#include "tovan/screens/shop/GameAdsClass.h"
#include "tovan/screens/shop/GameShopClass.h"
#include "tovan/screens/shop/ShopList.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/PurchaseFlow.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/Divider.h"
#include "tovan/ui/TovanMobileTheme.h"

#include <fmt/format.h>

namespace tovan {

using lib::InGameStoreClass;
using lib::Loc;

namespace {

// Exactly this many messages may still be waiting: with 5 left a purchase goes ahead, with 6 it is
// refused.
constexpr int MAX_QUEUED_COMMANDS = 5;

/// Also does what may help the next attempt.
std::optional<std::string> ReasonToRefusePurchase()
{
    // The first check that fails decides the message, so the order matters: a player without a
    // network hears about that and not about the store. The null test on the store also has to
    // stay ahead of the two checks that call it.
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
        // Products are offered to the store again before refusing, so that a later attempt may
        // find it open. This attempt is refused in either case.
        game.Purchases().OfferProducts();
        return Loc::T("In App Purchase data not available. Please try again in a few minutes.",
                      "IDS_IAP_DATA_NOT_AVAILABLE_MESSAGE");
    }
    // Sending comes before counting, so each refused attempt also pushes the queue along. The
    // limit is compared with what remains queued after this call.
    game.ServerPhp().SendFirstQueuedMessage();
    if (game.ServerPhp().QueuedMessagesCount() > MAX_QUEUED_COMMANDS)
        return Loc::T("Synchronising with server. Please try again in a moment.", "IDS_IAP_SYNCHRONISING");
    return std::nullopt;
}

} // namespace

// Shows an alert when it returns false and nothing when it returns true, so a caller needs no
// message of its own.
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
    // The divider is anchored to the list and the label to the divider, so they are made in this
    // order. The purchase handler and InitialiseProductItems() use the list too.
    InitialisePearlsList();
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

// Runs at the start and again after some purchases. It replaces the whole list, so the videoPlayed
// mark of a row is lost and that video can be pressed again.
void ListControlGetPearlsClass::InitialiseProductItems()
{
    const GameDataClass& gameData = GameClass::Obj->GameData();
    std::vector<ListedPearlOffer> rows;
    for (const auto& group : GameClass::Obj->GetItemDataPearls()) {
        for (const PearlOffer& offer : group) {
            if (!GameShopClass::CheckValidForDevice(offer))
                continue;
            std::optional<ListedPearlOffer> row;
            // Videos are tested first and need no store product. A store offer has to be on sale
            // and also be known to the store; if either fails, row stays empty and the next offer
            // of the group is tried.
            if (GameAdsClass::IsValidIncentivisedAds(offer))
                row = CreateIncentivisedAdItemObject(offer);
            else if (offer.type == PearlOffer::IN_APP_PURCHASE &&
                     ShopRules::CheckSpecialOfferProductValid(gameData, offer))
                if (const auto product = GetProductByIdentifier(offer.id))
                    row = CreateInAppPurchaseItemObject(offer, *product);
            if (row) {
                rows.push_back(std::move(*row));
                // Leaves this group only. If the first of three offers has expired and the second
                // is valid, the second becomes the row and the third is not looked at. A group
                // without a usable offer adds nothing.
                break;
            }
        }
    }
    _pearlsButtonListItems->items().assign(std::move(rows));
    GameClass::Obj->GameData().SetSpecialOffersSeen(true);
}

void ListControlGetPearlsClass::InitialisePearlsList()
{
    // Height kept free below the list, which the divider and the footer label fill.
    constexpr double FOOTER_HEIGHT = 36;

    _pearlsButtonListItems = AddShopList<ListItemRendererPearlsClass>(
        *this, PearlsItemRendererFactory, {*this, &ListControlGetPearlsClass::ItemRendererTriggeredHandler});
    _pearlsButtonListItems->setAnchors({.left = 0, .right = 0, .top = 0, .bottom = FOOTER_HEIGHT});
}

ListedPearlOffer ListControlGetPearlsClass::CreateInAppPurchaseItemObject(const PearlOffer& offer,
                                                                          const lib::ProductClass& product)
{
    ListedPearlOffer row = CreateItemObjectCommon(offer);
    row.identifier = product.Identifier;
    row.price = product.LocalizedPrice + " ";
    return row;
}

ListedPearlOffer ListControlGetPearlsClass::CreateIncentivisedAdItemObject(const PearlOffer& offer)
{
    ListedPearlOffer row = CreateItemObjectCommon(offer);
    // The identifier and price stay empty, which is what keeps a video row from matching a bought
    // product in StorePurchaseSuccessfulHandler().
    row.accessoryImage = art::pearlsPlayVideoIconTexture.Texture();
    return row;
}

ListedPearlOffer ListControlGetPearlsClass::CreateItemObjectCommon(const PearlOffer& offer)
{
    // An offer without sale windows gets the time 0, which the row takes as having no countdown to
    // show.
    return {.offer = offer,
            .description = GetPearlsDescription(offer),
            .icon = GetPearlsIconTexture(offer),
            .latestValidServerTime =
                offer.validity ? ShopRules::GetLatestValidServerTime(GameClass::Obj->GameData(), *offer.validity) : 0};
}

scene::TexturePtr ListControlGetPearlsClass::GetPearlsIconTexture(const PearlOffer& offer)
{
    const auto texture = TovanMobileTheme::Obj->GetTexture(offer.image);
    // An offer whose image is not in the theme gets the general pearl currency icon, so the row is
    // not left without a picture.
    return texture ? texture : art::premiumCurrencyIconTexture.Texture();
}

// Puts the optional title in front of the description and fills in the placeholders that remain
// after translation. With a quantity of 50, "{quantity} pearls" becomes "50 pearls", followed by a
// line break.
std::string ListControlGetPearlsClass::GetPearlsDescription(const PearlOffer& offer)
{
    const std::string id = "IDS_PEARLS_DESCRIPTION_" + std::to_string(offer.index);
    const std::string quantity = std::to_string(offer.quantity);
    std::string text = Loc::T(offer.desc, id, {quantity}) + " \n ";
    if (offer.descTitle) {
        const std::string koiName = offer.koi ? FishNamesClass::PatternName(GameClass::Obj->Host(), *offer.koi) : "";
        // The name is replaced after title and description are joined, so the first placeholder is
        // found in whichever of them has it. Without a koi the placeholder becomes empty text.
        text =
            core::replaceFirst(Loc::T(*offer.descTitle, id + "_TITLE", {koiName}) + " " + text, "{0:koiName}", koiName);
    }
    text = core::replaceFirst(core::replaceFirst(text, "{0:quantity}", quantity), "{quantity}", quantity);
    // Turns a backslash followed by the letter n, as a text may spell it, into a real line break.
    return core::replaceFirst(text, "\\n", "\n");
}

std::optional<lib::ProductClass> ListControlGetPearlsClass::GetProductByIdentifier(const std::string& identifier)
{
    // Without a store there are no products, so the list is built with its video rows alone.
    return InGameStoreClass::Obj ? InGameStoreClass::Obj->GetProductByID(identifier) : std::nullopt;
}

std::shared_ptr<ListItemRendererPearlsClass> ListControlGetPearlsClass::PearlsItemRendererFactory()
{
    return ShopListRowFactory<ListItemRendererPearlsClass>();
}

void ListControlGetPearlsClass::ItemRendererTriggeredHandler(ListItemRendererPearlsClass& row)
{
    if (GameAdsClass::IsValidIncentivisedAds(row.item().offer)) {
        // A changed copy replaces the item at the same index, so that the list shows the row as
        // disabled. This happens before the video starts, and row is not used again afterwards.
        ListedPearlOffer played = row.item();
        played.videoPlayed = true;
        _pearlsButtonListItems->items().set(row.index(), std::move(played));
        GameAdsClass::PlayIncentivisedVideoAd();
    } else if (CheckInAppPurchaseAvailability()) {
        GameClass::Obj->Purchases().BuyFromInGameStore(row.item().identifier);
    }
}

void ListControlGetPearlsClass::StorePurchaseSuccessfulHandler(const core::Event& event)
{
    // Building the rows again would also give a video row that the player has pressed back.
    const auto& bought = event.data<PearlOffer>();
    const auto& rows = _pearlsButtonListItems->items();
    // An empty id would equal the empty identifier of a video row, hence the first test. The rows
    // are rebuilt when a special offer was bought, is no longer valid and is still listed; any
    // other purchase leaves them alone.
    if (!bought.id.empty() && ShopRules::IsSpecialOfferItem(bought) &&
        !ShopRules::CheckSpecialOfferProductValid(GameClass::Obj->GameData(), bought) &&
        std::ranges::any_of(rows, [&](const ListedPearlOffer& row) { return row.identifier == bought.id; }))
        InitialiseProductItems();
}

} // namespace tovan
