#pragma once

#include "platform/core/EventDispatcher.h"
#include "tovan/model/ShopRules.h"
#include "tovan/model/protocol/SessionAction.h"

namespace tovan {

class EggDataClass;

/// What came of a purchase. A caller goes on only after `Bought`.
enum class [[nodiscard]] PurchaseOutcome{
    Bought,
    /// Nothing was paid; the player has been told why where it is not plain.
    NothingBought,
    /// The game state was emptied during the purchase: as its price was worked out, before anything was paid, or by
    /// the tick forced once it was paid and recorded. What the caller holds belongs to the state that is gone, so what
    /// would follow (an alert, a screen, a further step) must not.
    Wiped,
};

/// Spends the player's pearls, and asks for more when they do not suffice. A payment is complete on the client at once;
/// the server delivers what was bought. Prices and the rules for offers, which the server shares, are in `ShopRules`.
class GameShopClass final {
public:
    GameShopClass() = delete;

    /// Pays, records the purchase and sends that at once. The slot index only goes to analytics.
    static PurchaseOutcome BuyItem(const SessionAction::Action& purchase, int price, int slotIndex = -1);

    /// None, after a silent report, when the item data give no price.
    static std::optional<int> NextFishSlotPrice();
    static PurchaseOutcome BuyFishSlot(int price, int slotIndex);
    /// For when a koi needs a slot and none is free. What needed the slot is not resumed.
    static void AskBuyFishSlot();

    /// The caller removes the egg and has the pond play the hatching.
    static PurchaseOutcome BuyHatchNow(const EggDataClass& egg);
    static int ClonePrice(bool rare);
    /// Says that a bought koi comes by the inbox and, with a connection, offers to go there.
    static void AnnounceKoiDelivery(const core::Callback<>& yesGotoInbox);

    static void NotEnoughPearlsAskBuyPearls(int pearlsNeeded);
    static void YesBuyMorePearlsTriggeredHandler();
    /// Whether the offer is not withheld on this device.
    static bool CheckValidForDevice(const PearlOffer& offer);
};

} // namespace tovan
