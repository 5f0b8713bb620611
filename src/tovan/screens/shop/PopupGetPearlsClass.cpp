/*
 * Shows the pearl list as a pop-up, using the existing pop-up again while it lives and making a
 * new one otherwise.
 */
#include "tovan/screens/shop/PopupGetPearlsClass.h"

#include "tovan/screens/shop/ListControlGetPearlsClass.h"
#include "tovan/ui/HeaderPremiumCurrencyClass.h"

namespace tovan {

void PopupGetPearlsClass::ShowGetPearlsPopup()
{
    const auto popup = _shown ? _shown.lock() : scene::make<PopupGetPearlsClass>();
    // Stored before Show(), so Obj() already finds the pop-up while it opens.
    _shown = popup;
    popup->Show();
}

void PopupGetPearlsClass::initialize()
{
    PopupBaseClass::initialize();
    _pearlBox->HidePlusButton();
    addChild(scene::make<ListControlGetPearlsClass>())
        ->setAnchors({.left = 0, .right = 0, .top = ui::share(0.0655), .bottom = 0});
}

} // namespace tovan
