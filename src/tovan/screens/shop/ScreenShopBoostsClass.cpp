#include "tovan/screens/shop/ScreenShopBoostsClass.h"

#include "lib/locale/Loc.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/screens/shop/GameShopClass.h"
#include "tovan/screens/shop/ShopList.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/PondLink.h"
#include "tovan/ui/LabelPremiumCurrencyClass.h"
#include "tovan/ui/TovanMobileTheme.h"

namespace tovan {

using lib::AlertType;
using lib::Loc;

namespace {

using BoostRow = lib::EffectsListItemRenderer<ShopItem>;

constexpr std::string_view SPEED_SUFFIX = "SP";
constexpr std::string_view AGILITY_SUFFIX = "AG";

std::string LabelOf(const ShopItem& item)
{
    return Loc::T(item.label, "IDS_ITEM_LABEL_" + item.id) + " ";
}

ui::View IconOf(const ShopItem& item)
{
    if (const auto texture = TovanMobileTheme::Obj->GetTexture(item.image))
        return scene::make<scene::Image>(texture);
    return scene::make<scene::Quad>(88, 75);
}

ui::View PriceOf(const ShopItem& item)
{
    const auto price = scene::make<LabelPremiumCurrencyClass>();
    price->UpdateValue(item.price);
    return price;
}

/// The pond goes on showing a koi that was released, gifted or has ascended until it is entered again.
bool HasKoiInPond()
{
    const auto koi = GameClass::Obj->Pond().PlayerKoi();
    return koi && GameClass::Obj->GameData().GetFish(koi->Fid()) == koi;
}

} // namespace

ScreenShopBoostsClass::ScreenShopBoostsClass()
    : ScreenShopBoostsClass(Loc::T("Boosts", "IDS_SHOP_BOOSTS_HEADER"), {SPEED_SUFFIX, AGILITY_SUFFIX})
{
}

ScreenShopSpeedBoostClass::ScreenShopSpeedBoostClass()
    : ScreenShopBoostsClass(Loc::T("Speed Boost", "IDS_SHOP_SPEED_BOOST_HEADER"), {SPEED_SUFFIX})
{
}

ScreenShopAgilityBoostClass::ScreenShopAgilityBoostClass()
    : ScreenShopBoostsClass(Loc::T("Agility Boost", "IDS_SHOP_AGILITY_BOOST_HEADER"), {AGILITY_SUFFIX})
{
}

ScreenShopBoostsClass::ScreenShopBoostsClass(std::string title, std::vector<std::string_view> suffixes)
    : ScreenShopCategoryBaseClass(std::move(title)), _suffixes(std::move(suffixes))
{
}

void ScreenShopBoostsClass::initializeHandler()
{
    ScreenShopCategoryBaseClass::initializeHandler();
    const auto list = AddShopList<BoostRow>(content(), {*this, [this](BoostRow& row) { ItemTriggered(row.item()); }},
                                            {.label = LabelOf, .icon = IconOf, .accessory = PriceOf});
    list->setScrollable(false);
    for (const ShopItem& item : GameClass::Obj->ItemData().items)
        if (IsShopItem(item))
            list->items().add(item);
}

bool ScreenShopBoostsClass::IsShopItem(const ShopItem& item) const
{
    return item.shop && item.live && item.category == "boosts" &&
           std::ranges::any_of(_suffixes, [&](std::string_view suffix) { return item.id.ends_with(suffix); });
}

void ScreenShopBoostsClass::ItemTriggered(const ShopItem& item)
{
    if (!HasKoiInPond()) {
        GameClass::ShowAlertYesNo(
            Loc::T("Boosts must be applied to a fish currently in the pond. Please take a fish into "
                   "the pond before buying this boost. Would you like to go to your Koi List now?",
                   "IDS_BAD_BOOST_MESSAGE"),
            {}, AlertType::ALERT_STOP, Dispatching("showFishSlots"));
        return;
    }
    if (!GameShopClass::BuyItem(SessionAction::BuyItem{item.id}, item.price))
        return;

    GameClass::Obj->Pond().Boost(item.id.ends_with(SPEED_SUFFIX) ? GeneticsClass::eSpeed : GeneticsClass::eAgility,
                                 item.increase, item.duration);
    GameClass::ShowAlertYesNo(
        Loc::T("Your new boost will be applied to your Koi currently in the pond. Would you like to "
               "go back to the Pond now?",
               "IDS_BOOST_BOUGHT_MESSAGE"),
        {}, AlertType::ALERT_SUCCESS, Dispatching("showPond"));
}

} // namespace tovan
