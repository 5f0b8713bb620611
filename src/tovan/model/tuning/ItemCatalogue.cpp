/*
 * Reads the shop's items and the pearl offers out of parsed JSON, and finds them again by id.
 * FromJSON fills the lists in the order of the file, and the lookups depend on that order: of
 * items with the same id the last wins, of offers the first. The lookups return pointers into the
 * catalogue's own vectors, so these hold only until the catalogue is changed or replaced.
 */
#include "tovan/model/tuning/ItemCatalogue.h"

#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "tovan/model/Fields.h"
#include "tovan/model/tuning/Lookup.h"

#include <chrono>

namespace tovan {

namespace {

// Keeps a null value apart from a real 0, which plain toInt would not let the caller tell.
std::optional<int> OptionalInt(const core::Value& value)
{
    return value.isNull() ? std::nullopt : std::optional(value.toInt());
}

std::optional<std::string> OptionalText(const core::Value& value)
{
    return value.isNull() ? std::nullopt : std::optional(value.toText());
}

/// "2030/12/24" or "2030/12/24 18:30:00", in UTC. Anything else is time 0.
int ReadDate(std::string_view text)
{
    using namespace std::chrono;
    // Trimmed first, because a leading space would otherwise leave the first half empty and the
    // date unread.
    const Fields halves(core::trim(text), " ");
    const Fields date(halves[0], "/");
    const Fields time(halves[1], ":");
    // The chrono types hold small integers, so a large number could wrap round to a valid one, as
    // month 257 to 1. The bounds prevent this: 13 and 32 are still invalid and fail ok() below,
    // while a year past 9999 becomes 9999.
    const year_month_day calendar(year(std::min(date.Count(0), 9999)), month(std::min(date.Count(1), 13)),
                                  day(std::min(date.Count(2), 32)));
    // The count of parts is checked too, since ok() sees just the first three and would accept
    // "2030/12/24/5".
    if (date.size() != 3 || !calendar.ok())
        return 0;
    // Summed as a double because int ends in January 2038, and narrowed only at the end.
    // "2030/12/24 18:30:00" is midnight, 1924300800, plus 64800 plus 1800, which makes 1924367400.
    const auto midnight = static_cast<double>(sys_seconds(sys_days(calendar)).time_since_epoch().count());
    return Saturated(midnight + time.Count(0) * 3600.0 + time.Count(1) * 60.0 + time.Count(2));
}

SaleWindows ReadWindows(const core::Value& json)
{
    // The dash can part the two dates because the dates themselves use slashes. In "2030/12/01 -
    // 2030/12/24" the spaces about the dash are trimmed by ReadDate.
    const Fields between(json["between_dates"].toText(), "-");
    SaleWindows windows{.beforeDate = ReadDate(json["before_date"].toText()),
                        .betweenStart = ReadDate(between[0]),
                        .betweenEnd = ReadDate(between[1])};
    // Set only when the key is there, so that a limit of 0 days differs from no limit.
    if (const auto* days = json.find("max_days_after_creation"))
        windows.maxDaysAfterCreation = days->toNumber();
    return windows;
}

PearlOffer ReadOffer(const core::Value& json)
{
    PearlOffer offer{
        .index = json["index"].toInt(),
        .type = json["type"].toText(),
        .id = json["id"].toText(),
        .incentiveId = json["incentiveId"].toText(),
        .quantity = json["quantity"].toInt(),
        .usdEstimate = json["UsdEstimate"].toNumber(),
        .koi = OptionalInt(json["koi"]),
        .image = json["image"].toText(),
        .desc = json["desc"].toText(),
        .descTitle = OptionalText(json["descTitle"]),
        .banner = OptionalText(json["banner"]),
        .bannerId = json["bannerId"].toText(),
        .percentageExtra = OptionalInt(json["percentageExtra"]),
        .userFlag = OptionalInt(json["userflag"]),
    };
    for (const auto& device : json["exclude_devices"].items())
        offer.excludeDevices.push_back(device.toText());
    // Without the key the offer has no validity at all, which is not the same as windows whose
    // dates are all 0.
    if (const auto* windows = json.find("validity_either"))
        offer.validity = ReadWindows(*windows);
    return offer;
}

// The two switches are numbers in the file, and just 1 turns them on.
ShopItem ReadItem(const core::Value& json)
{
    return {
        .id = json["id"].toText(),
        .live = json["live"].toInt() == 1,
        .shop = json["shop"].toInt() == 1,
        .category = json["category"].toText(),
        .price = json["price"].toInt(),
        .label = json["label"].toText(),
        .desc = json["desc"].toText(),
        .image = json["image"].toText(),
        .increase = json["increase"].toInt(),
        .duration = json["duration"].toInt(),
    };
}

// "5,10,20" gives {5, 10, 20}, so a player with one slot pays entry 1, which is 10, for the next.
// An empty text gives no prices.
std::vector<int> ReadPriceList(const std::string& text)
{
    std::vector<int> prices;
    if (!text.empty())
        for (const auto& price : core::split(text, ","))
            prices.push_back(core::toInt(price));
    return prices;
}

} // namespace

ItemCatalogue ItemCatalogue::FromJSON(const core::Value& json)
{
    ItemCatalogue catalogue{
        .hatchIntervalSeconds = json["Hatch_intervalSeconds"].toInt(),
        .hatchCostPerInterval = json["Hatch_costPerInterval"].toInt(),
        .freeSpeedBoost = {json["freeBSP_increase"].toInt(), json["freeBSP_duration"].toInt()},
        .freeAgilityBoost = {json["freeBAG_increase"].toInt(), json["freeBAG_duration"].toInt()},
        .dragonPointsNeededToSeeInterstitials = OptionalInt(json["DragonPointsNeededToSeeInterstitials"]),
    };
    // The slot item's price is a list, so it is read again as text beside the plain number that
    // ReadItem takes. Should the id occur twice, the last list stays, in line with FindItem.
    for (const auto& item : json["items"].items())
        if (catalogue.items.emplace_back(ReadItem(item)).id == "SLT")
            catalogue.slotPriceList = ReadPriceList(item["price"].toText());
    // The group is added before its offers are read, so an empty group in the file still keeps its
    // place.
    for (const auto& group : json["pearls_17"].items())
        std::ranges::transform(group.items(), std::back_inserter(catalogue.pearlGroups.emplace_back()), ReadOffer);
    for (const auto& seconds : json["InterstitialTimeIntervals"].items())
        catalogue.interstitialTimeIntervals.push_back(seconds.toNumber());
    return catalogue;
}

const ShopItem* ItemCatalogue::FindItem(std::string_view id) const
{
    // Searched from the back, so a later item with the same id overrides an earlier one.
    return FindFirst(items | std::views::reverse, id, &ShopItem::id);
}

const PearlOffer* ItemCatalogue::GetPearlsItemFromIdentifier(std::string_view productId) const
{
    // An empty id is turned away first, as it would match an offer that has no product id. The
    // groups are searched as one list, in their order.
    return productId.empty() ? nullptr : FindFirst(pearlGroups | std::views::join, productId, &PearlOffer::id);
}

const PearlOffer* ItemCatalogue::FindVideoOffer(std::string_view incentiveId) const
{
    // Guarded like the product id: an empty key would find an offer that has no incentive id.
    return incentiveId.empty() ? nullptr
                               : FindFirst(pearlGroups | std::views::join, incentiveId, &PearlOffer::incentiveId);
}

} // namespace tovan
