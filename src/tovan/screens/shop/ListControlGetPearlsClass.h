#pragma once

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
    void InitialiseProductItems();
    void ItemRendererTriggeredHandler(ListItemRendererPearlsClass& row);
    void StorePurchaseSuccessfulHandler(const core::Event& event);

    std::shared_ptr<ui::List<ListItemRendererPearlsClass>> _pearlsButtonListItems;
};

} // namespace tovan
