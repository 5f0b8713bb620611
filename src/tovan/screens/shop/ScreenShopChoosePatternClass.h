#pragma once

#include "tovan/model/ScreenContext.h"
#include "tovan/screens/shop/ScreenShopCategoryBaseClass.h"

namespace tovan {

class ListItemRendererRandomKoiBaseClass;

/// Lists patterns of which a random koi can be bought, and hands the chosen one on through the game state's `Context`.
class ScreenShopChoosePatternBaseClass : public ScreenShopCategoryBaseClass {
protected:
    using ScreenShopCategoryBaseClass::ScreenShopCategoryBaseClass;

    virtual bool IsCollectorsPattern() const { return false; }
    virtual bool ShouldIncludeInShop(int /*patternIndex*/, std::uint32_t /*mask*/) const { return false; }

private:
    using PatternRow = ListItemRendererRandomKoiBaseClass;
    using ScreenShopCategoryBaseClass::ItemTriggered;

    void InitialiseShopList() override;
    std::shared_ptr<PatternRow> ShopItemRendererFactory() const;
    /// Each candidate of the screen's kind that `ShouldIncludeInShop`, in the order of the kind.
    std::vector<ShopPatternContext> InitialiseShopItems() const;
    void ItemRendererTriggeredHandler(PatternRow& row);
    void ItemTriggered(const ShopPatternContext& pattern);
};

/// The ordinary patterns of which the player has collected a colour.
class ScreenShopChooseNormalPatternClass final : public ScreenShopChoosePatternBaseClass {
public:
    ScreenShopChooseNormalPatternClass();

private:
    bool ShouldIncludeInShop(int patternIndex, std::uint32_t mask) const override;
};

/// Every collector's pattern, locked or not, under the player's dragon points.
class ScreenShopChooseCollectorsPatternClass final : public ScreenShopChoosePatternBaseClass {
public:
    ScreenShopChooseCollectorsPatternClass();

private:
    bool IsCollectorsPattern() const override { return true; }
    bool ShouldIncludeInShop(int patternIndex, std::uint32_t mask) const override;
};

} // namespace tovan
