/*
 * Shows the pearl list over the whole content area of a shop screen, under the usual pearls header
 * but with that header's plus button hidden once the base panel's set-up has run.
 */
#include "tovan/screens/shop/ScreenShopGetPearlsClass.h"

#include "lib/locale/Loc.h"
#include "tovan/screens/shop/ListControlGetPearlsClass.h"
#include "tovan/ui/HeaderPremiumCurrencyClass.h"

namespace tovan {

ScreenShopGetPearlsClass::ScreenShopGetPearlsClass()
{
    _headerTitle = lib::Loc::T("Pearls", "IDS_SHOP_GET_PEARLS_HEADER");
    _enableBackgroundCaustics = true;
    _showPearls = true;
}

void ScreenShopGetPearlsClass::initializeHandler()
{
    ScreenBasePanelClass::initializeHandler();
    _pearlBox->HidePlusButton();
    content().addChild(scene::make<ListControlGetPearlsClass>())->setAnchors(ui::Anchors::fill());
}

} // namespace tovan
