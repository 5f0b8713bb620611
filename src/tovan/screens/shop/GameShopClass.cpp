/*
 * Spends pearls on behalf of the shop's callers. The slot and hatching purchases work out their
 * price and then go through BuyItem, which checks the balance, takes the pearls, records the
 * action and forces a tick. That tick can empty the game state, so its result decides the outcome,
 * and code that runs after a purchase must look at the outcome before it touches game data. The
 * remaining functions look up prices and offer rules, or put the alerts before the player.
 */
#include "tovan/screens/shop/GameShopClass.h"

#include "lib/locale/Loc.h"
#include "lib/platforms/PlatformInterfaceClass.h"
#include "lib/services/analytics/AnalyticsServiceClass.h"
#include "platform/ui/Alert.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/screens/shop/PopupGetPearlsClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Art.h"

#include <fmt/format.h>

#include <tuple>

namespace tovan {

using lib::AlertType;
using lib::Loc;

PurchaseOutcome GameShopClass::BuyItem(const SessionAction::Action& purchase, int price, int slotIndex)
{
    const std::string_view itemId = SessionAction::PurchasedItem(purchase);
    GameClass& game = *GameClass::Obj;
    GameDataClass& gameData = game.GameData();
    if (!gameData.IsLoaded())
        return PurchaseOutcome::NothingBought;
    // The comparison is strict, so an exact balance is enough. With 30 pearls and a price of 50,
    // the player is asked to get 20 more and nothing is deducted.
    if (gameData.PremiumCurrency() < price) {
        NotEnoughPearlsAskBuyPearls(price - gameData.PremiumCurrency());
        return PurchaseOutcome::NothingBought;
    }

    gameData.AddPremiumCurrency(-price);
    // For a slot the index is appended to the item's id, so that each slot is counted apart in the
    // analytics. Other items go by their id alone.
    if (auto* analytics = game.Analytics())
        analytics->TrackEvent("Game", "PearlSpend",
                              itemId == ShopRules::SLOT ? fmt::format("{}{}", itemId, slotIndex) : std::string(itemId),
                              price);
    // Recorded before the tick below, so that the tick can send it.
    gameData.CurrentSession()->AddAction(purchase);

    // False from the tick means that the state was emptied, although the pearls had been taken and
    // the purchase recorded.
    return game.CommunicationsTickHandler() ? PurchaseOutcome::Bought : PurchaseOutcome::Wiped;
}

std::optional<int> GameShopClass::NextFishSlotPrice()
{
    return ShopRules::NextFishSlotPrice(GameClass::Obj->GameData());
}

PurchaseOutcome GameShopClass::BuyFishSlot(int price, int slotIndex)
{
    const PurchaseOutcome outcome = BuyItem(SessionAction::BuyItem{std::string(ShopRules::SLOT)}, price, slotIndex);
    if (outcome != PurchaseOutcome::Bought)
        return outcome;
    // Reached only after `Bought`. After a wipe, the count would be raised in a state that the
    // purchase does not belong to.
    GameDataClass& gameData = GameClass::Obj->GameData();
    gameData.SetFishSlotCount(gameData.FishSlotCount() + 1);
    return outcome;
}

void GameShopClass::AskBuyFishSlot()
{
    const auto shownPrice = NextFishSlotPrice();
    if (!shownPrice)
        return;
    // The price is worked out again when the button is pressed, since the game may have changed
    // while the alert was open. The present count serves as the index of the new slot: with 6
    // slots, indexes 0 to 5 exist and the new one is 6. The outcome is dropped explicitly because
    // nothing follows it.
    const auto buy = [] {
        if (const auto price = NextFishSlotPrice())
            std::ignore = BuyFishSlot(*price, GameClass::Obj->GameData().FishSlotCount());
    };
    const auto alert =
        GameClass::ShowAlert(Loc::T("You have no more free slots in the koi list. Would you like to unlock one?",
                                    "IDS_NO_MORE_FISH_SLOTS_MESSAGE"),
                             Loc::T("Stop", "IDS_NO_MORE_FISH_SLOTS_TITLE"), AlertType::ALERT_WARNING,
                             {{.label = std::to_string(*shownPrice),
                               .triggered = {*GameClass::Obj, buy},
                               .defaultIcon = art::premiumCurrencyIconTexture},
                              {.label = Loc::T("No", "IDS_NO"), .backButtonDefault = true}});
    // The front button is the one that buys, as it is listed first above. Its label is only the
    // price, with the pearl icon set to the right of the number.
    alert->buttons().front()->setIconPosition(ui::IconPosition::Right);
    alert->buttons().front()->setName("buySlotButton");
}

PurchaseOutcome GameShopClass::BuyHatchNow(const EggDataClass& egg)
{
    // Checked before the price is worked out, so a player without a free slot is offered one and
    // pays nothing for the egg.
    if (!GameClass::Obj->GameData().HasFreeSlot()) {
        AskBuyFishSlot();
        return PurchaseOutcome::NothingBought;
    }
    // An egg without both parents is reported as its price is worked out.
    const WipeWatch intact = GameClass::Obj->GameData().WatchWipes();
    const auto price = egg.HatchNowCost();
    // Tested before the price is looked at: if the state was emptied meanwhile, the egg went with
    // it and must not be read again.
    if (!intact)
        return PurchaseOutcome::Wiped;
    // An egg without a price is not bought. Otherwise the same price is written into the action
    // and taken from the balance, so the two cannot differ.
    return price ? BuyItem(SessionAction::BuyHatchNow{egg.Egid(), *price}, *price) : PurchaseOutcome::NothingBought;
}

int GameShopClass::ClonePrice(bool rare)
{
    return GameClass::Obj->ClonePrices().Price(GameClass::Obj->ItemData(), rare);
}

// The callback is used only with a connection. Offline, the player gets a plain notice and no
// offer to go to the inbox.
void GameShopClass::AnnounceKoiDelivery(const core::Callback<>& yesGotoInbox)
{
    if (GameClass::Obj->ServerIsOffline())
        GameClass::ShowAlertOk(
            Loc::T("There is no connection to the Server at the moment. Your new Koi will be delivered "
                   "as soon as we get a connection again.",
                   "IDS_BUY_KOI_NO_CONNECTION_MESSAGE"),
            {}, AlertType::ALERT_INFO);
    else
        GameClass::ShowAlertYesNo(
            Loc::T("Your new koi will be delivered to your Inbox. Would you like to go to your Inbox now?",
                   "IDS_BUY_KOI_GOTO_INBOX_MESSAGE"),
            {}, AlertType::ALERT_SUCCESS, yesGotoInbox);
}

// Takes the shortfall, not the price. The number is formatted into the English text and also
// passed on its own as an argument for the localised one.
void GameShopClass::NotEnoughPearlsAskBuyPearls(int pearlsNeeded)
{
    GameClass::ShowAlertYesNo(Loc::T(fmt::format("You need {} more pearls. Would you like to get more?", pearlsNeeded),
                                     "IDS_NOT_ENOUGH_PEARLS_ASK_BUY", {pearlsNeeded}),
                              Loc::T("You need more pearls", "IDS_NOT_ENOUGH_PEARLS_TITLE"), AlertType::ALERT_STOP,
                              {*GameClass::Obj, &GameShopClass::YesBuyMorePearlsTriggeredHandler});
}

void GameShopClass::YesBuyMorePearlsTriggeredHandler()
{
    PopupGetPearlsClass::ShowGetPearlsPopup();
}

bool GameShopClass::CheckValidForDevice(const PearlOffer& offer)
{
    return ShopRules::CheckValidForDevice(GameClass::Obj->Host(), offer,
                                          GameClass::Obj->ClientPlatform().DeviceString());
}

} // namespace tovan
