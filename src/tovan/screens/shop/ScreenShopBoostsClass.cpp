/*
 * Narrows the inherited item list to catalogue entries in the "boosts" category whose id ends in
 * one of the screen's suffixes. The public constructors differ only in the title and suffixes they
 * hand to the protected one.
 */
#include "tovan/screens/shop/ScreenShopBoostsClass.h"

#include "lib/locale/Loc.h"
#include "tovan/model/tuning/ItemCatalogue.h"

#include <algorithm>

namespace tovan {

using lib::Loc;

namespace {

constexpr std::string_view SPEED_SUFFIX = "SP";
constexpr std::string_view AGILITY_SUFFIX = "AG";

} // namespace

ScreenShopBoostsClass::ScreenShopBoostsClass()
    : ScreenShopBoostsClass(Loc::T("Boosts", "IDS_SHOP_BOOSTS_HEADER"), {SPEED_SUFFIX, AGILITY_SUFFIX})
{
}

ScreenShopSpeedBoostClass::ScreenShopSpeedBoostClass()
    : ScreenShopBoostsClass(Loc::T("Speed Boost", "IDS_SHOP_SPEED_BOOST_HEADER"), {SPEED_SUFFIX})
{
}

ScreenShopAgilityBoostClass::ScreenShopAgilityBoostClass()
    : ScreenShopBoostsClass(Loc::T("Agility Boost", "IDS_SHOP_AGILITY_BOOST_HEADER"), {AGILITY_SUFFIX})
{
}

// The suffixes are kept as views, not as copied text, so they must outlive the screen, as string
// literals do.
ScreenShopBoostsClass::ScreenShopBoostsClass(std::string title, std::vector<std::string_view> suffixes)
    : ScreenShopCategoryBaseClass(std::move(title)), _suffixes(std::move(suffixes))
{
}

bool ScreenShopBoostsClass::IsShopItem(const ShopItem& item) const
{
    // With {"SP"} alone, an id ending in "AG" is left out.
    return item.category == "boosts" &&
           std::ranges::any_of(_suffixes, [&](std::string_view suffix) { return item.id.ends_with(suffix); });
}

} // namespace tovan
