/*
 * Works out shop prices, pattern unlocks and offer validity from the item data and the player's
 * state, and credits a bought offer. The functions keep no state of their own; only
 * ClonePriceCache remembers anything, in the object that its holder keeps. An offer's validity
 * rests on its time windows and on the player's flags, and the search for a special offer puts the
 * same check to the pearl groups. Crediting an offer sets the flag that this check later reads.
 */
#include "tovan/model/ShopRules.h"

#include "tovan/model/Fields.h"
#include "tovan/model/GameDataClass.h"

#include <algorithm>
#include <ranges>
#include <regex>

namespace tovan::ShopRules {

namespace {

constexpr int UNLISTED_CLONE_PRICE = 90;
constexpr double SECONDS_PER_DAY = 86400;

} // namespace

bool IsBoostItemId(std::string_view item)
{
    return std::ranges::find(BOOSTS, item) != BOOSTS.end();
}

std::string_view RandomKoiItemId(bool collectors, bool rare)
{
    // Indexed by the two flags as 0 or 1, collectors first: a collector's koi that is not rare is
    // IDS[1][0], "CKO".
    static constexpr std::string_view IDS[2][2] = {{"NKO", "NRK"}, {"CKO", "CRK"}};
    return IDS[collectors][rare];
}

bool IsRandomKoiItemId(std::string_view item)
{
    for (const bool collectors : {false, true})
        for (const bool rare : {false, true})
            if (item == RandomKoiItemId(collectors, rare))
                return true;
    return false;
}

std::optional<int> NextFishSlotPrice(const GameDataClass& gameData)
{
    const auto& prices = gameData.Host().Data().ItemData().slotPriceList;
    if (prices.empty()) {
        gameData.Host().HandleError("The item data have no slot prices", true);
        return std::nullopt;
    }
    // The slots already held pick the price: with 3 prices, 0 slots give the first, and 2 or more
    // the last. The clamp needs a list that is not empty, or its upper bound of -1 would lie below
    // the lower one.
    return prices[std::clamp(gameData.FishSlotCount(), 0, static_cast<int>(prices.size()) - 1)];
}

int ClonePriceCache::Price(const ItemCatalogue& items, bool rare)
{
    int& price = _prices[rare];
    if (price != NOT_LOOKED_UP)
        return price;
    const ShopItem* item = items.FindItem(rare ? CLONE_RARE : CLONE_COMMON);
    if (!item)
        return UNLISTED_CLONE_PRICE;
    // The variable is a reference into the cache, so this assignment is what keeps the price.
    return price = item->price;
}

bool IsPatternUnlocked(const GameDataClass& gameData, int pattern)
{
    // Null for an ordinary pattern, so the test for null must come before its dragon points are
    // read.
    const CollectorsKoi* collectors = gameData.Host().Data().PondData().FindCollectorsKoi(pattern);
    return gameData.FishCollection()[pattern] != 0 ||
           (collectors && gameData.DragonPoints() >= collectors->dragonPoints);
}

void AwardPurchasedProduct(GameDataClass& gameData, const PearlOffer& offer)
{
    // Must come before the flag is set below, or no purchase would count as the first.
    if (!gameData.HasFlag(Settings::FLAG_PAYING_PLAYER))
        gameData.Host().AnalyticsTrackFTUE("first_purchase");
    gameData.SetFlag(true, Settings::FLAG_PAYING_PLAYER);
    gameData.AddPremiumCurrency(offer.quantity);
    if (offer.userFlag)
        gameData.SetFlag(true, *offer.userFlag);
}

bool IsSpecialOfferItem(const PearlOffer& offer)
{
    return offer.validity || offer.userFlag;
}

bool CheckSpecialOfferProductValid(const GameDataClass& gameData, const PearlOffer& offer)
{
    if (offer.validity && gameData.Host().ServerTimeNow() > GetLatestValidServerTime(gameData, *offer.validity))
        return false;
    return !gameData.HasFlag(offer.userFlag.value_or(0));
}

bool SpecialOfferExists(const GameDataClass& gameData)
{
    return std::ranges::any_of(gameData.Host().Data().ItemData().pearlGroups | std::views::join,
                               [&](const PearlOffer& offer) {
                                   return IsSpecialOfferItem(offer) && CheckSpecialOfferProductValid(gameData, offer);
                               });
}

int GetLatestValidServerTime(const GameDataClass& gameData, const SaleWindows& windows)
{
    // A negative date counts as 0. A final result of 0 makes the offer's check fail, since the
    // server's clock is past it.
    int latest = std::max(windows.beforeDate, 0);
    // An account made at 1000 with 2 days allowed gives 1000 + 2 * 86400 = 173800, which beats a
    // beforeDate of 5000. The factor is a double, so the product cannot overflow an int.
    if (windows.maxDaysAfterCreation)
        latest =
            std::max(latest, Saturated(gameData.UserCreatedTime() + *windows.maxDaysAfterCreation * SECONDS_PER_DAY));
    // This window counts only while the clock is strictly between its ends; one still to come adds
    // nothing.
    if (const int now = gameData.Host().ServerTimeNow(); windows.betweenStart < now && now < windows.betweenEnd)
        latest = std::max(latest, windows.betweenEnd);
    return latest;
}

bool CheckValidForDevice(ModelHost& host, const PearlOffer& offer, const std::string& deviceString)
{
    // The pattern is searched for, so it may match any part of the device string. One match
    // excludes the device; an empty list excludes none.
    return std::ranges::none_of(offer.excludeDevices, [&](const std::string& pattern) {
        // Caught for each pattern, so that a malformed one does not keep the others from being
        // tried.
        try {
            return std::regex_search(deviceString, std::regex(pattern));
        } catch (const std::regex_error&) {
            host.HandleError("The item data have a malformed device pattern: " + pattern, true);
            return false;
        }
    });
}

} // namespace tovan::ShopRules
