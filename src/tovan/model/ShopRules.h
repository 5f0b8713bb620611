#pragma once

#include "tovan/model/tuning/ItemCatalogue.h"

#include <array>

namespace tovan {

class GameDataClass;
class ModelHost;

/// What things cost in pearls, which offers are on sale, and what a bought offer credits. The game's shop and the
/// server both go by these.
namespace ShopRules {

// Item ids.
inline constexpr std::string_view SLOT = "SLT";
inline constexpr std::string_view HATCH_NOW = "HCH";
inline constexpr std::string_view CLONE_COMMON = "CLC";
inline constexpr std::string_view CLONE_RARE = "CLR";
/// The speed and agility boosts, which the shop gives the koi in the pond at once, and the server takes as bought.
inline constexpr std::array<std::string_view, 4> BOOSTS = {"BSP", "BAG", "XSP", "XAG"};
bool IsBoostItemId(std::string_view item);
std::string_view RandomKoiItemId(bool collectors, bool rare);
/// Whether it is the id of one of the four random koi.
bool IsRandomKoiItemId(std::string_view item);

/// None, after a silent report, when the item data have no slot prices.
std::optional<int> NextFishSlotPrice(const GameDataClass& gameData);

/// Each kind's clone price, looked up in the items the first time it is asked for and kept from then on. An unlisted
/// clone is not kept, so that items that come later still give its price.
class ClonePriceCache final {
public:
    int Price(const ItemCatalogue& items, bool rare);

private:
    static constexpr int NOT_LOOKED_UP = -1;
    std::array<int, 2> _prices{NOT_LOOKED_UP, NOT_LOOKED_UP};
};
/// A collector's pattern is open to whoever owns a koi of it or has the dragon points; an ordinary one only to the
/// former.
bool IsPatternUnlocked(const GameDataClass& gameData, int pattern);

/// Marks the player as paying, and credits the offer's pearls and flag.
void AwardPurchasedProduct(GameDataClass& gameData, const PearlOffer& offer);

/// Whether the offer is limited in time, or to one purchase.
bool IsSpecialOfferItem(const PearlOffer& offer);
bool CheckSpecialOfferProductValid(const GameDataClass& gameData, const PearlOffer& offer);
bool SpecialOfferExists(const GameDataClass& gameData);
/// In server Unix seconds; 0 when no window applies.
int GetLatestValidServerTime(const GameDataClass& gameData, const SaleWindows& windows);
/// A malformed device pattern is reported silently and matches nothing.
bool CheckValidForDevice(ModelHost& host, const PearlOffer& offer, const std::string& deviceString);

} // namespace ShopRules

} // namespace tovan
