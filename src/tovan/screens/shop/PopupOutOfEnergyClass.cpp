/*
 * Fills the pop-up with a title and a column of four buttons, of which the last hides it.
 */
#include "tovan/screens/shop/PopupOutOfEnergyClass.h"

#include "lib/locale/Loc.h"

namespace tovan {

using lib::Loc;

void PopupOutOfEnergyClass::initialize()
{
    PopupBaseClass::initialize();
    _title->setText(Loc::T("You have run out of energy", "IDS_OUT_OF_ENERGY_TITLE"));

    double y = height() / 3;
    // Each call moves y down for the next button. At a height of 480 the buttons are 40 high and
    // placed at 160, 220, 280 and 340.
    const auto add = [&](std::string label, core::Callback<> handler = {}) {
        _buttonList.push_back(
            CreatePopupButton(std::move(label), std::move(handler), width() / 2, y, 290, height() / 12));
        y += height() / 8;
    };
    add(Loc::T("Buy more energy", "IDS_OOE_BUY_MORE_ENERGY_BUTTON"));
    add(Loc::T("Play with another Koi", "IDS_OOE_PLAY_ANOTHER_KOI_BUTTON"));
    add(Loc::T("Leave the pond", "IDS_OOE_LEAVE_POND_BUTTON"));
    add(Loc::T("Continue", "IDS_OOE_CONTINUE_BUTTON"), {*this, [this] { Hide(); }});
}

} // namespace tovan
