// What pearls buy in a play session.

#include "server/Errors.h"
#include "server/rules/Breeding.h"
#include "server/rules/SessionReplay.h"
#include "tovan/model/ShopRules.h"

namespace server {

namespace ShopRules = tovan::ShopRules;

namespace {

/// A bought koi goes into a full inbox too, but not without end.
constexpr int MAX_UNCLAIMED_KOI = 200;

} // namespace

void SessionReplay::buy(const Action& action)
{
    const tovan::ShopItem* item = _account.Data().ItemData().FindItem(action[1]);
    requirePossible(item && item->live, "an item that is not on sale");
    if (item->id == ShopRules::SLOT)
        buySlot();
    else if (item->id == ShopRules::HATCH_NOW)
        buyHatching(action);
    else if (item->category == "boosts")
        pay(item->price);
    else
        buyKoi(*item, action);
}

void SessionReplay::buySlot()
{
    const auto price = ShopRules::NextFishSlotPrice(_game);
    requirePossible(price.has_value(), "a slot without a price");
    pay(*price);
    _game.SetFishSlotCount(tovan::Saturated(_game.FishSlotCount() + 1.0));
}

void SessionReplay::buyHatching(const Action& action)
{
    const auto egg = ownEgg(action.Int(2));
    // The player paid the price of a moment before the session's end, which can only be higher.
    const int paid = action.Int(3);
    const auto least = egg->HatchCost(secondsUntilDue(*egg));
    requirePossible(least && paid >= *least, "too low a price for a hatching");
    pay(paid);
    hatchEgg(*egg);
}

void SessionReplay::buyKoi(const tovan::ShopItem& item, const Action& action)
{
    requirePossible(_game.Inbox().length() < MAX_UNCLAIMED_KOI, "an overflowing inbox");
    const tovan::KoiLook look{action.Int(2), action.Int(3), action.Int(4)};
    Koi koi;
    if (item.id == (look.IsRare() ? ShopRules::CLONE_RARE : ShopRules::CLONE_COMMON)) {
        requirePossible(_game.FishCollection().Has(look), "a clone of a koi that is not collected");
        koi = breeding::newKoi(_account, look);
    } else {
        const bool collectors = look.pattern >= _account.Data().PondData().firstCollectorsSkinIndex;
        const bool rare = item.id == ShopRules::RandomKoiItemId(collectors, true);
        requirePossible(rare || item.id == ShopRules::RandomKoiItemId(collectors, false), "the wrong item for a koi");
        requirePossible(ShopRules::IsPatternUnlocked(_game, look.pattern), "a locked pattern");
        koi = breeding::randomKoi(_account, look.pattern, rare);
    }
    pay(item.price);
    _account.sendToInbox(*koi);
}

void SessionReplay::pay(int pearls)
{
    requirePossible(pearls >= 0 && pearls <= _game.PremiumCurrency(), "an overdraft");
    _game.AddPremiumCurrency(-pearls);
}

} // namespace server
