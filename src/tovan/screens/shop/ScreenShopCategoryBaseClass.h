#pragma once

#include "lib/controls/EffectsListItemRenderer.h"
#include "platform/scene/Texture.h"
#include "platform/ui/List.h"
#include "tovan/ui/ScreenBasePanelClass.h"

namespace tovan {

struct ShopItem;

/// A shop item as a row of a shop list shows and sells it. Prices are those of the item data when the screen was built.
struct ShopItemData {
    std::string id;
    int price = 0;
    /// None for the plain white picture.
    scene::TexturePtr icon;
    std::string label;
    /// A boost's seconds, and its attribute points.
    int duration = 0;
    int increase = 0;
    /// The pattern of a random koi.
    int patternIndex = 0;
};

/// What the shop's screens share: moving water behind them, the player's pearls in the header, and a list of the shop
/// items that pass the screen's filter, each of which is bought by pressing its row. The base lists nothing.
class ScreenShopCategoryBaseClass : public ScreenBasePanelClass {
protected:
    using ShopItemRenderer = lib::EffectsListItemRenderer<ShopItemData>;

    explicit ScreenShopCategoryBaseClass(std::string title);

    void initializeHandler() override;
    virtual void InitialiseShopList();
    std::shared_ptr<ShopItemRenderer> ShopItemRendererFactory() const;
    /// Those that are on sale, listed in a shop screen and pass `IsShopItem`, in the order of the item data.
    std::vector<ShopItemData> InitialiseShopItems() const;
    ShopItemData CreateShopItemData(const ShopItem& item) const;
    void ItemRendererTriggeredHandler(ShopItemRenderer& row);
    virtual bool IsShopItem(const ShopItem& /*item*/) const { return false; }
    /// None when the item has no picture, or the theme no such texture.
    static scene::TexturePtr GetIconTexture(const ShopItem& item);
    /// Buys a boost, for the koi in the pond, or a random koi of the row's pattern.
    virtual void ItemTriggered(const ShopItemData& item);

    void yesGotoFishListButton_triggeredHandler();
    void yesGotoPondButton_triggeredHandler();
    void yesGotoInboxButton_triggeredHandler();

    std::shared_ptr<ui::List<ShopItemRenderer>> _shopItemList;

private:
    void BuyBoost(const ShopItemData& item);
    void BuyRandomKoi(const ShopItemData& item);
};

} // namespace tovan
