#pragma once

#include "tovan/model/ScreenContext.h"
#include "tovan/model/tuning/ItemCatalogue.h"
#include "tovan/screens/shop/ScreenShopCategoryBaseClass.h"

namespace tovan {

/// Sells a common or a rare koi of the pattern that the game state's `Context` names. The server chooses its colours
/// and delivers it to the inbox.
class ScreenShopRandomKoiClass final : public ScreenShopCategoryBaseClass {
public:
    ScreenShopRandomKoiClass();

private:
    explicit ScreenShopRandomKoiClass(const ShopPatternContext& pattern);

    void initializeHandler() override;
    /// The possible colours of one kind and the button that buys it. The dots lie at that share of the height.
    void AddOffer(bool rare, double dotsMiddle);
    std::shared_ptr<ui::Button> ButtonFactory(bool rare, const ShopItem& item);
    /// Null when it is not on sale.
    const ShopItem* GetPurchaseDetails(bool rare) const;
    std::string OfferName(bool rare) const;
    void RandomKoiButtonTriggeredHandler(bool rare, const ShopItem& item);
    void ItemTriggered(const ShopItem& item);

    ShopPatternContext _pattern;
    std::string _patternName;
};

} // namespace tovan
