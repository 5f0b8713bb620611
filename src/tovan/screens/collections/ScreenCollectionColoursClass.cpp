/*
 * Shows the colour rows of one koi half and takes a clone from tap to delivery. A row's event
 * leads to a question, a yes to the purchase, and a purchase that went through to an announcement
 * that can open the inbox. Each step starts the next through a callback.
 */
#include "tovan/screens/collections/ScreenCollectionColoursClass.h"

#include "lib/locale/Loc.h"
#include "platform/ui/List.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/screens/collections/KoiRows.h"
#include "tovan/screens/shop/GameShopClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"
#include "tovan/ui/ScreenEvents.h"

namespace tovan {

using lib::Loc;
using enum lib::AlertType;

void ScreenCollectionColoursClass::initializeHandler()
{
    using Row = ListItemRendererCollectionColour;
    ColoursScreen::initializeHandler();
    // The list shares `_colours` with the base, whose delayed calls add to it later, so it starts
    // empty and grows.
    const auto list = content().addChild(scene::make<ui::List<Row>>(_colours));
    list->setAnchors(ui::Anchors::fill());
    list->listenToRows(ui::TRIGGERED, {*this, [this](Row& row) { AskToClone(row.item().look); }});
}

void ScreenCollectionColoursClass::AskToClone(const KoiLook& look)
{
    // Holds its own copy of the look: the answer comes after this method has returned, when the
    // row may show another item.
    const core::Callback<> buy(*this, [this, look] { BuyClone(look); });
    // An ascended koi does not count, so having just that one brings the plain question. Either
    // question ends in the same purchase.
    const auto isTwin = [&](const auto& koi) { return koi->Look() == look && !koi->Ascended(); };
    if (std::ranges::any_of(GameClass::Obj->GameData().FishList(), isTwin))
        GameClass::ShowAlertYesNo(Loc::T("You already have a Koi of this pattern and colour in your Koi list, are you "
                                         "sure you wish to buy another?",
                                         "IDS_CLONE_KOI_ALREADY_HAVE_ONE"),
                                  {}, ALERT_WARNING, buy);
    else
        GameClass::ShowAlertYesNo(Loc::T("Clone this Koi?", "IDS_CLONE_KOI_COMFIRMATION"),
                                  look.IsRare() ? Loc::T("Clone rare Koi", "IDS_ITEM_LABEL_CLR")
                                                : Loc::T("Clone common Koi", "IDS_ITEM_LABEL_CLC"),
                                  ALERT_INFO, buy);
}

void ScreenCollectionColoursClass::BuyClone(const KoiLook& look)
{
    const auto item = look.IsRare() ? ShopRules::CLONE_RARE : ShopRules::CLONE_COMMON;
    // Item and price both follow from `IsRare`, so they have to stay in step. Any outcome but
    // `Bought` ends here without an announcement.
    if (GameShopClass::BuyItem(SessionAction::BuyClone{std::string(item), look},
                               GameShopClass::ClonePrice(look.IsRare())) == PurchaseOutcome::Bought)
        GameShopClass::AnnounceKoiDelivery({*this, &ScreenCollectionColoursClass::yesGotoInboxButton_triggeredHandler});
}

void ScreenCollectionColoursClass::yesGotoInboxButton_triggeredHandler()
{
    dispatch(screen_events::SHOW_INBOX);
    // Going back from the inbox leads to the main menu.
    AppClass::Obj->RootInstance().ResetScreenStack();
}

} // namespace tovan
