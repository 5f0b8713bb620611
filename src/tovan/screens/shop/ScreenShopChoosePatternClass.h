#pragma once

#include "tovan/model/ScreenContext.h"
#include "tovan/screens/shop/ScreenShopCategoryBaseClass.h"

namespace tovan {

/// Lists patterns of which a random koi can be bought, and hands the chosen one on through the game state's `Context`.
class ScreenShopChoosePatternBaseClass : public ScreenShopCategoryBaseClass {
protected:
    using ScreenShopCategoryBaseClass::ScreenShopCategoryBaseClass;

private:
    void initializeHandler() override;
    virtual std::vector<ShopPatternContext> InitialiseShopItems() const = 0;
    void ItemTriggered(const ShopPatternContext& pattern);
};

/// The ordinary patterns of which the player has collected a colour.
class ScreenShopChooseNormalPatternClass final : public ScreenShopChoosePatternBaseClass {
public:
    ScreenShopChooseNormalPatternClass();

private:
    std::vector<ShopPatternContext> InitialiseShopItems() const override;
};

/// Every collector's pattern, locked or not, under the player's dragon points.
class ScreenShopChooseCollectorsPatternClass final : public ScreenShopChoosePatternBaseClass {
public:
    ScreenShopChooseCollectorsPatternClass();

private:
    std::vector<ShopPatternContext> InitialiseShopItems() const override;
};

} // namespace tovan
