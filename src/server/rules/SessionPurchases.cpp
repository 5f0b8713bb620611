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

const tovan::ShopItem& SessionReplay::itemOnSale(std::string_view id) const
{
    const tovan::ShopItem* item = _account.Data().ItemData().FindItem(id);
    // An item can be in the catalogue and yet not be live, so finding it is not enough.
    requirePossible(item && item->live, "an item that is not on sale");
    return *item;
}

void SessionReplay::apply(const Action::BuyItem& action)
{
    const tovan::ShopItem& item = itemOnSale(action.item);
    if (item.id == ShopRules::SLOT) {
        // The price depends on the game's present state, so it must be read before the slot count
        // goes up.
        const auto price = ShopRules::NextFishSlotPrice(_game);
        requirePossible(price.has_value(), "a slot without a price");
        pay(*price);
        // Added as a double, so the largest int cannot wrap around to a negative count.
        _game.SetFishSlotCount(tovan::Saturated(_game.FishSlotCount() + 1.0));
    } else {
        requirePossible(ShopRules::IsBoostItemId(item.id), "the wrong item for a koi");
        // For a boost, the payment is all that the account records.
        pay(item.price);
    }
}

void SessionReplay::apply(const Action::BuyHatchNow& action)
{
    itemOnSale(ShopRules::HATCH_NOW);
    // The egg need not be due, unlike in a plain hatching, but it must still be in the nest.
    const auto egg = ownEgg(action.egid);
    // The player paid the price of a moment before the session's end, which can only be higher.
    const auto least = egg->HatchCost(secondsUntilDue(*egg));
    requirePossible(least && action.price >= *least, "too low a price for a hatching");
    // The client's price is charged, not the least one: where 5 is the least, an offer of 6 costs
    // 6 and one of 4 throws.
    pay(action.price);
    hatchEgg(*egg);
}

void SessionReplay::apply(const Action::BuyRandomKoi& action)
{
    const tovan::ShopItem& item = itemOnSale(action.item);
    // With 199 koi waiting the purchase goes through, and with 200 it throws.
    requirePossible(_game.Inbox().length() < MAX_UNCLAIMED_KOI, "an overflowing inbox");
    // The pattern decides which pair of items is acceptable, and the item then decides between
    // rare and common. A collector's pattern therefore cannot be had with the ordinary item, nor
    // the other way round.
    const bool collectors = action.pattern >= _account.Data().PondData().firstCollectorsSkinIndex;
    const bool rare = item.id == ShopRules::RandomKoiItemId(collectors, true);
    requirePossible(rare || item.id == ShopRules::RandomKoiItemId(collectors, false), "the wrong item for a koi");
    requirePossible(ShopRules::IsPatternUnlocked(_game, action.pattern), "a locked pattern");
    const Koi koi = breeding::randomKoi(_account, action.pattern, rare);
    // The koi is already made when payment can still throw. That does no harm only because the
    // account is dropped after a throw.
    pay(item.price);
    _account.sendToInbox(*koi);
}

void SessionReplay::apply(const Action::BuyClone& action)
{
    const tovan::ShopItem& item = itemOnSale(action.item);
    requirePossible(_game.Inbox().length() < MAX_UNCLAIMED_KOI, "an overflowing inbox");
    // Rarity comes from the look that is asked for, so a rare clone cannot be bought as a common
    // one.
    requirePossible(item.id == (action.look.IsRare() ? ShopRules::CLONE_RARE : ShopRules::CLONE_COMMON),
                    "the wrong item for a koi");
    requirePossible(_game.FishCollection().Has(action.look), "a clone of a koi that is not collected");
    const Koi koi = breeding::newKoi(_account, action.look);
    pay(item.price);
    _account.sendToInbox(*koi);
}

void SessionReplay::pay(int pearls)
{
    // A price can come straight from the client. A negative one would add pearls, so it is refused
    // along with one above the balance: with 10 pearls, 10 passes, and 11 and -5 throw.
    requirePossible(pearls >= 0 && pearls <= _game.PremiumCurrency(), "an overdraft");
    _game.AddPremiumCurrency(-pearls);
}

} // namespace server
