/*
 * Builds the list of items that a derived screen's IsShopItem lets through and turns a pressed row
 * into a purchase. After the base panel's set-up comes the virtual InitialiseShopList, which a
 * derived screen can replace with another layout. A press passes through
 * ItemRendererTriggeredHandler to ItemTriggered, which picks the boost or the random koi path by
 * item id. Both paths buy through GameShopClass::BuyItem and go on only when the outcome is
 * Bought. The yes buttons of the alerts dispatch the event for the next screen.
 */
#include "tovan/screens/shop/ScreenShopCategoryBaseClass.h"

#include "lib/locale/Loc.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/ShopRules.h"
#include "tovan/screens/shop/GameShopClass.h"
#include "tovan/screens/shop/ShopList.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/PondLink.h"
#include "tovan/shell/RootClass.h"
#include "tovan/ui/LabelPremiumCurrencyClass.h"
#include "tovan/ui/ScreenEvents.h"
#include "tovan/ui/TovanMobileTheme.h"

namespace tovan {

using lib::AlertType;
using lib::Loc;

namespace {

constexpr std::string_view BOOST_SPEED_SUFFIX = "SP";
constexpr core::Size PLAIN_ITEM_ICON{88, 75};

/// The pond goes on showing a koi that was released, gifted or has ascended until it is entered again.
bool HasKoiInPond()
{
    // A koi in the pond is not enough: the look-up by its Fid must give back the very same object,
    // or the player no longer has it. An empty pond gives false before Fid is read.
    const auto koi = GameClass::Obj->Pond().PlayerKoi();
    return koi && GameClass::Obj->GameData().GetFish(koi->Fid()) == koi;
}

} // namespace

ScreenShopCategoryBaseClass::ScreenShopCategoryBaseClass(std::string title)
{
    _headerTitle = std::move(title);
    _enableBackgroundCaustics = true;
    _showPearls = true;
}

void ScreenShopCategoryBaseClass::initializeHandler()
{
    ScreenBasePanelClass::initializeHandler();
    // Called from here and not from the constructor, where a derived screen's overrides of
    // InitialiseShopList and IsShopItem would not yet be reached and the list would come out
    // empty.
    InitialiseShopList();
}

void ScreenShopCategoryBaseClass::InitialiseShopList()
{
    _shopItemList = AddShopList<ShopItemRenderer>(content(), [this] { return ShopItemRendererFactory(); },
                                                  {*this, &ScreenShopCategoryBaseClass::ItemRendererTriggeredHandler});
    _shopItemList->setScrollable(false);
    _shopItemList->items().assign(InitialiseShopItems());
}

std::shared_ptr<ScreenShopCategoryBaseClass::ShopItemRenderer>
ScreenShopCategoryBaseClass::ShopItemRendererFactory() const
{
    return ShopListRowFactory<ShopItemRenderer>({.label = [](const ShopItemData& item) { return item.label; },
                                                 .icon = [](const ShopItemData& item) -> ui::View {
                                                     // An item without a texture gets a blank quad of 88
                                                     // by 75, so that its row still has a view in the
                                                     // icon's place.
                                                     if (item.icon)
                                                         return scene::make<scene::Image>(item.icon);
                                                     return scene::make<scene::Quad>(PLAIN_ITEM_ICON.width,
                                                                                     PLAIN_ITEM_ICON.height);
                                                 },
                                                 .accessory = [](const ShopItemData& item) -> ui::View {
                                                     const auto price = scene::make<LabelPremiumCurrencyClass>();
                                                     price->UpdateValue(item.price);
                                                     return price;
                                                 }});
}

std::vector<ShopItemData> ScreenShopCategoryBaseClass::InitialiseShopItems() const
{
    std::vector<ShopItemData> items;
    for (const ShopItem& item : GameClass::Obj->ItemData().items)
        if (item.shop && item.live && IsShopItem(item))
            items.push_back(CreateShopItemData(item));
    return items;
}

// Leaves patternIndex at 0, so whoever sells a random koi must fill it in before calling
// ItemTriggered. An id of "ABC" gives the text key "IDS_ITEM_LABEL_ABC".
ShopItemData ScreenShopCategoryBaseClass::CreateShopItemData(const ShopItem& item) const
{
    return {.id = item.id,
            .price = item.price,
            .icon = GetIconTexture(item),
            .label = Loc::T(item.label, "IDS_ITEM_LABEL_" + item.id) + " ",
            .duration = item.duration,
            .increase = item.increase};
}

scene::TexturePtr ScreenShopCategoryBaseClass::GetIconTexture(const ShopItem& item)
{
    return TovanMobileTheme::Obj->GetTexture(item.image);
}

void ScreenShopCategoryBaseClass::ItemRendererTriggeredHandler(ShopItemRenderer& row)
{
    ItemTriggered(row.item());
}

// An item that is neither a boost nor a random koi is ignored without a message.
void ScreenShopCategoryBaseClass::ItemTriggered(const ShopItemData& item)
{
    if (ShopRules::IsBoostItemId(item.id))
        BuyBoost(item);
    else if (ShopRules::IsRandomKoiItemId(item.id))
        BuyRandomKoi(item);
}

void ScreenShopCategoryBaseClass::BuyBoost(const ShopItemData& item)
{
    // Checked before the purchase, because the boost goes to the pond's koi as soon as it is
    // bought. Without this, pearls could be spent with no koi to take the boost.
    if (!HasKoiInPond()) {
        GameClass::ShowAlertYesNo(
            Loc::T("Boosts must be applied to a fish currently in the pond. Please take a fish into "
                   "the pond before buying this boost. Would you like to go to your Koi List now?",
                   "IDS_BAD_BOOST_MESSAGE"),
            {}, AlertType::ALERT_STOP, {*this, &ScreenShopCategoryBaseClass::yesGotoFishListButton_triggeredHandler});
        return;
    }
    if (GameShopClass::BuyItem(SessionAction::BuyItem{item.id}, item.price) != PurchaseOutcome::Bought)
        return;

    // The id's ending picks the attribute: "SP" gives speed and every other ending gives agility,
    // so a third kind of boost would need a branch of its own.
    GameClass::Obj->Pond().Boost(item.id.ends_with(BOOST_SPEED_SUFFIX) ? GeneticsClass::eSpeed
                                                                       : GeneticsClass::eAgility,
                                 item.increase, item.duration);
    // The boost has been handed to the pond by now, so the answer decides only whether the screen
    // changes.
    GameClass::ShowAlertYesNo(
        Loc::T("Your new boost will be applied to your Koi currently in the pond. Would you like to "
               "go back to the Pond now?",
               "IDS_BOOST_BOUGHT_MESSAGE"),
        {}, AlertType::ALERT_SUCCESS, {*this, &ScreenShopCategoryBaseClass::yesGotoPondButton_triggeredHandler});
}

void ScreenShopCategoryBaseClass::BuyRandomKoi(const ShopItemData& item)
{
    // The pattern index travels with the item id, since the id tells common from rare but not
    // which pattern was chosen.
    if (GameShopClass::BuyItem(SessionAction::BuyRandomKoi{item.id, item.patternIndex}, item.price) ==
        PurchaseOutcome::Bought)
        GameShopClass::AnnounceKoiDelivery({*this, &ScreenShopCategoryBaseClass::yesGotoInboxButton_triggeredHandler});
}

void ScreenShopCategoryBaseClass::yesGotoFishListButton_triggeredHandler()
{
    dispatch(screen_events::SHOW_FISH_SLOTS);
}

void ScreenShopCategoryBaseClass::yesGotoPondButton_triggeredHandler()
{
    dispatch(screen_events::SHOW_POND);
}

void ScreenShopCategoryBaseClass::yesGotoInboxButton_triggeredHandler()
{
    dispatch(screen_events::SHOW_INBOX);
    // Going back from the inbox leads to the main menu.
    AppClass::Obj->RootInstance().ResetScreenStack();
}

} // namespace tovan
