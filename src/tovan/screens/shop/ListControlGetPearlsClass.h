#pragma once

#include "lib/ingamestore/ProductClass.h"
#include "platform/ui/List.h"
#include "tovan/screens/shop/ListItemRendererPearlsClass.h"

namespace tovan {

/// The ways to get pearls, one from each group of offers, above a footer. It is the content of both the shop's pearl
/// screen and the get-pearls pop-up; making it counts as having seen the special offers.
class ListControlGetPearlsClass final : public ui::LayoutGroup {
public:
    /// Tells the player why, when a store purchase cannot start.
    static bool CheckInAppPurchaseAvailability();

private:
    void initialize() override;
    /// The first offer of each group that gives a row: a store offer still on sale whose product the store knows, or a
    /// video. Offers withheld on this device give none.
    void InitialiseProductItems();
    void InitialisePearlsList();
    static ListedPearlOffer CreateInAppPurchaseItemObject(const PearlOffer& offer, const lib::ProductClass& product);
    static ListedPearlOffer CreateIncentivisedAdItemObject(const PearlOffer& offer);
    static ListedPearlOffer CreateItemObjectCommon(const PearlOffer& offer);
    static scene::TexturePtr GetPearlsIconTexture(const PearlOffer& offer);
    static std::string GetPearlsDescription(const PearlOffer& offer);
    static std::optional<lib::ProductClass> GetProductByIdentifier(const std::string& identifier);
    static std::shared_ptr<ListItemRendererPearlsClass> PearlsItemRendererFactory();
    void ItemRendererTriggeredHandler(ListItemRendererPearlsClass& row);
    void StorePurchaseSuccessfulHandler(const core::Event& event);

    std::shared_ptr<ui::List<ListItemRendererPearlsClass>> _pearlsButtonListItems;
};

} // namespace tovan
