#pragma once

#include "tovan/screens/shop/ScreenShopCategoryBaseClass.h"

namespace tovan {

/// Sells boosts, which start at once on the koi in the pond.
class ScreenShopBoostsClass : public ScreenShopCategoryBaseClass {
public:
    ScreenShopBoostsClass();

protected:
    /// Lists the boosts whose ids end in one of the suffixes.
    ScreenShopBoostsClass(std::string title, std::vector<std::string_view> suffixes);

private:
    bool IsShopItem(const ShopItem& item) const override;

    std::vector<std::string_view> _suffixes;
};

// The same for one ability, as a koi's details open it.

class ScreenShopSpeedBoostClass final : public ScreenShopBoostsClass {
public:
    ScreenShopSpeedBoostClass();
};

class ScreenShopAgilityBoostClass final : public ScreenShopBoostsClass {
public:
    ScreenShopAgilityBoostClass();
};

} // namespace tovan
