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

    /// In place of a list, the pattern's page.
    void InitialiseShopList() override;
    /// The possible colours of one kind and the button that buys it. The dots lie at that share of the height.
    void AddOffer(bool rare, double dotsMiddle);
    std::shared_ptr<ui::Button> ButtonFactory(bool rare, const ShopItem& item);
    static std::shared_ptr<ui::Control> SpotDotRow(bool rare);
    static ui::View SpotDotFactory(int spotColourIndex);
    /// Null when it is not on sale.
    const ShopItem* GetPurchaseDetails(bool rare) const;
    std::string OfferName(bool rare) const;
    void RandomKoiButtonTriggeredHandler(bool rare, const ShopItem& item);
    void yesPurchased_triggeredHandler(const ShopItem& item);

    ShopPatternContext _pattern;
    std::string _patternName;
};

} // namespace tovan
