#pragma once

#include "platform/core/Value.h"

#include <optional>

namespace tovan {

/// Something that pearls buy.
struct ShopItem {
    std::string id;
    /// On sale.
    bool live = false;
    /// Listed in a shop screen.
    bool shop = false;
    std::string category;
    /// In pearls. Slots and early hatchings are priced by rules of their own.
    int price = 0;
    std::string label;
    std::string desc;
    std::string image;
    /// A boost's attribute points, and its seconds.
    int increase = 0;
    int duration = 0;
};

/// When an offer is on sale: until the latest of the windows that apply. Dates are server Unix seconds.
struct SaleWindows {
    std::optional<double> maxDaysAfterCreation;
    int beforeDate = 0;
    int betweenStart = 0;
    int betweenEnd = 0;
};

/// A way to get pearls: a store product or a rewarded video.
struct PearlOffer {
    static constexpr std::string_view IN_APP_PURCHASE = "inAppPurchase";
    static constexpr std::string_view INCENTIVISED_ADS = "incentivisedAds";

    /// Names the offer's translations.
    int index = 0;
    std::string type;
    /// The store's product id.
    std::string id;
    std::string incentiveId;
    int quantity = 0;
    double usdEstimate = 0;
    /// The pattern of a koi that comes with the pearls.
    std::optional<int> koi;

    std::string image;
    std::string desc;
    std::optional<std::string> descTitle;
    std::optional<std::string> banner;
    std::string bannerId;
    std::optional<int> percentageExtra;

    /// Regular expressions for the devices on which the offer is withheld.
    std::vector<std::string> excludeDevices;
    std::optional<SaleWindows> validity;
    /// The flag bit that marks a one-time offer as bought.
    std::optional<int> userFlag;
};

/// What a treasure's boost gives: attribute points, and seconds.
struct FreeBoost {
    int increase = 0;
    int duration = 0;
};

/// ItemData.json: what pearls buy, and how pearls are got.
struct ItemCatalogue {
    static ItemCatalogue FromJSON(const core::Value& json);

    /// The last item with that id, or null.
    const ShopItem* FindItem(std::string_view id) const;
    /// The first offer with that store product id, or null.
    const PearlOffer* GetPearlsItemFromIdentifier(std::string_view productId) const;
    const PearlOffer* FindVideoOffer(std::string_view incentiveId) const;

    std::vector<ShopItem> items;
    /// Entry n is the price of the next slot for a player who has n.
    std::vector<int> slotPriceList;
    /// Of each group the shop lists the first offer that is available.
    std::vector<std::vector<PearlOffer>> pearlGroups;

    int hatchIntervalSeconds = 0;
    int hatchCostPerInterval = 0;
    FreeBoost freeSpeedBoost;
    FreeBoost freeAgilityBoost;

    /// Seconds between interstitial adverts; the last repeats.
    std::vector<double> interstitialTimeIntervals;
    std::optional<int> dragonPointsNeededToSeeInterstitials;
};

} // namespace tovan
