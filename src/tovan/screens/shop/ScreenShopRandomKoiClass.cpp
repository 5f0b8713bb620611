/*
 * Shows the page of one pattern with a common and a rare offer, and leads a press on either
 * through to the purchase. The pattern is copied out of the game data's Context on construction,
 * so later changes to Context do not reach an open screen. AddOffer draws an offer's colours and
 * adds a button if GetPurchaseDetails finds the item on sale. A press checks the player's pearls
 * and asks for confirmation; a yes passes the item, with its pattern index, to the inherited
 * ItemTriggered.
 */
#include "tovan/screens/shop/ScreenShopRandomKoiClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "lib/utils/Maths.h"
#include "tovan/model/FishNamesClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/screens/koi/FishWindowClass.h"
#include "tovan/screens/shop/GameShopClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/Divider.h"
#include "tovan/ui/LabelPremiumCurrencyClass.h"
#include "tovan/ui/Styles.h"

#include <fmt/format.h>

namespace tovan {

using lib::AlertType;
using lib::ControlsHelper;
using lib::Loc;

namespace {

constexpr core::Size DOTS_GLOW{210, 80};
constexpr double DOT_SPACING = 40;
constexpr core::Size BUTTON{396, 92};

ShopPatternContext ChosenPattern()
{
    // Context can hold the data of other screens too. If it holds no pattern, get_if gives null
    // and the page is built from a default ShopPatternContext.
    const auto* pattern = std::get_if<ShopPatternContext>(&GameClass::Obj->GameData().Context);
    return pattern ? *pattern : ShopPatternContext{};
}

} // namespace

ScreenShopRandomKoiClass::ScreenShopRandomKoiClass() : ScreenShopRandomKoiClass(ChosenPattern()) {}

ScreenShopRandomKoiClass::ScreenShopRandomKoiClass(const ShopPatternContext& pattern)
    : ScreenShopCategoryBaseClass(pattern.isCollectorsPattern
                                      ? Loc::T("Collector's Koi", "IDS_SHOP_COLLECTORS_KOI_HEADER")
                                      : Loc::T("Random Koi", "IDS_SHOP_RANDOM_KOI_HEADER")),
      _pattern(pattern),
      _patternName(FishNamesClass::PatternName(GameClass::Obj->Host(), pattern.patternIndex))
{
}

// Creates no list, so _shopItemList stays null on this screen. Caption, name and koi window hang
// one below the other, while the offers are placed by shares of the height and do not move with
// them.
void ScreenShopRandomKoiClass::InitialiseShopList()
{
    const auto caption = ControlsHelper::CreateLabel(Loc::T("Koi Pattern ", "IDS_LABEL_PATTERN_NAME"),
                                                     styles::BIG_WHITE_CENTER_LABEL, content());
    caption->setAnchors({.left = 12, .right = 12, .top = 24});
    const auto name = ControlsHelper::CreateLabel(_patternName + " ", styles::LARGE_HEADING_LABEL, content());
    name->setAnchors({.left = 12, .right = 12, .top = ui::from(*caption)});
    content()
        .addChild(scene::make<FishWindowClass>(_pattern.patternIndex))
        ->setAnchors({.top = ui::from(*name, 44), .horizontalCentre = 0});

    AddOffer(false, 0.41);
    AddOffer(true, 0.67);
}

void ScreenShopRandomKoiClass::AddOffer(bool rare, double dotsMiddle)
{
    // The dots come first because the rest of the offer is anchored to them: the divider and its
    // caption above, the button below.
    const auto dots = content().addChild(SpotDotRow(rare));
    // A centre anchor counts from the middle of the parent, so 0.41 of the height becomes -0.09
    // and 0.67 becomes 0.17.
    dots->setAnchors({.horizontalCentre = 0, .verticalCentre = ui::share(dotsMiddle - 0.5)});

    const auto divider = content().addChild(scene::make<Divider>());
    divider->setAnchors({.left = ui::share(0.1), .right = ui::share(0.1), .bottom = ui::from(*dots, -10)});
    ControlsHelper::CreateLabel(rare ? Loc::T("Possible rare colours", "IDS_LABEL_POSSIBLE_RARE_COLOURS")
                                     : Loc::T("Possible common colours", "IDS_LABEL_POSSIBLE_COMMON_COLOURS"),
                                styles::BODY_WHITE_CENTER_LABEL, content())
        ->setAnchors({.left = 12, .right = 12, .bottom = ui::from(*divider, 4)});

    // An offer that is not on sale still shows its colours, but has no button.
    if (const ShopItem* item = GetPurchaseDetails(rare))
        ButtonFactory(rare, *item)->setAnchors({.top = ui::from(*dots, -14), .horizontalCentre = 0});
}

std::shared_ptr<ui::Button> ScreenShopRandomKoiClass::ButtonFactory(bool rare, const ShopItem& item)
{
    const auto price = scene::make<LabelPremiumCurrencyClass>(60);
    price->UpdateValue(item.price);
    // Masks the bits of one kind, common or rare. If the half has 4 bits and the player's pattern
    // data has 2 of them set, the label ends in "2/4".
    const std::uint32_t half = Collection::HalfMask(rare);
    // The handler captures its own copy of the item, so a press works with the price shown on the
    // button and does not depend on the catalogue entry staying in place.
    const auto button = ControlsHelper::CreateEffectsButton(
        {.label = fmt::format("{} \n{}/{} ", OfferName(rare), lib::Common::NumberOfSetBits(_pattern.patternData & half),
                              lib::Common::NumberOfSetBits(half)),
         .style = styles::SHOP_RANDOM_KOI_ITEM_BUTTON,
         .handler = {*this, [this, rare, item] { RandomKoiButtonTriggeredHandler(rare, item); }},
         .parent = content(),
         .icon = price,
         .iconPosition = ui::IconPosition::Right});
    button->setSize(BUTTON.width, BUTTON.height);
    button->EffectButtonTriggered().SetEffectScaleLarge(1.1);
    return button;
}

std::shared_ptr<ui::Control> ScreenShopRandomKoiClass::SpotDotRow(bool rare)
{
    auto dots = scene::make<ui::Control>();
    dots->setSize(DOTS_GLOW.width, DOTS_GLOW.height);
    dots->setBackground(scene::make<scene::Image>(AssetManagerClass::Obj->getTexture("glow")));
    for (int place = 0; place < KoiLook::COMMON_SPOTS; ++place) {
        // The rare colours follow the common ones in SPOT_COLOURS, and a row of either kind has
        // COMMON_SPOTS dots. If that were 4, place 1 of the rare row would take colour 5.
        const auto dot = dots->addChild(SpotDotFactory(place + (rare ? KoiLook::COMMON_SPOTS : 0)));
        // Centres the row for odd and even counts alike. Four dots would lie at -1.5, -0.5, 0.5
        // and 1.5 spacings, or -60, -20, 20 and 60. Dividing by 2 instead of 2.0 would shift an
        // even row by half a spacing.
        const double fromMiddle = place - (KoiLook::COMMON_SPOTS - 1) / 2.0;
        ui::centreAt(*dot, {DOTS_GLOW.width / 2 + fromMiddle * DOT_SPACING, DOTS_GLOW.height / 2});
    }
    return dots;
}

ui::View ScreenShopRandomKoiClass::SpotDotFactory(int spotColourIndex)
{
    auto dot = art::colourIndicatorSpotTexture.Image();
    dot->setColour(GeneticsClass::SPOT_COLOURS[spotColourIndex]);
    return dot;
}

// The pointer leads into the catalogue's own items, so it is for use at once and not for keeping.
const ShopItem* ScreenShopRandomKoiClass::GetPurchaseDetails(bool rare) const
{
    for (const ShopItem& item : GameClass::Obj->ItemData().items)
        if (item.shop && item.live && item.id == ShopRules::RandomKoiItemId(_pattern.isCollectorsPattern, rare))
            return &item;
    return nullptr;
}

std::string ScreenShopRandomKoiClass::OfferName(bool rare) const
{
    return rare ? Loc::T("Random rare " + _patternName, "IDS_BTN_BUY_RANDOM_RARE", {_patternName})
                : Loc::T("Random common " + _patternName, "IDS_BTN_BUY_RANDOM_COMMON", {_patternName});
}

void ScreenShopRandomKoiClass::RandomKoiButtonTriggeredHandler(bool rare, const ShopItem& item)
{
    // Compared with the balance at the time of the press. A price of 50 with 30 pearls leaves a
    // shortfall of 20 and ends here; an exact balance gives 0 and goes on to the question.
    if (const int shortfall = item.price - GameClass::Obj->GameData().PremiumCurrency(); shortfall > 0)
        return GameShopClass::NotEnoughPearlsAskBuyPearls(shortfall);

    const std::string nameAndQuestion =
        _patternName + ".\nThe colour combination given will be random.\nDo you wish to proceed?";
    GameClass::ShowAlertYesNo(rare ? Loc::T("You are about to purchase a random rare " + nameAndQuestion,
                                            "IDS_CONFIRM_BUY_RANDOM_RARE", {_patternName})
                                   : Loc::T("You are about to purchase a random common " + nameAndQuestion,
                                            "IDS_CONFIRM_BUY_RANDOM_COMMON", {_patternName}),
                              OfferName(rare), AlertType::ALERT_INFO,
                              {*this, [this, item] { yesPurchased_triggeredHandler(item); }});
}

void ScreenShopRandomKoiClass::yesPurchased_triggeredHandler(const ShopItem& item)
{
    ShopItemData purchase = CreateShopItemData(item);
    // CreateShopItemData leaves the index at 0, so without this line every purchase would ask for
    // pattern 0.
    purchase.patternIndex = _pattern.patternIndex;
    ItemTriggered(purchase);
}

} // namespace tovan
