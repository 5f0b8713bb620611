/*
 * Lays out the shop's front page: a welcome heading above four square picture buttons in a grid of
 * two by two. AddDoor works out each button's position from its place number and makes it dispatch
 * the event it was given. The pearls door is held on to because a red dot may be added to it.
 */
#include "tovan/screens/shop/ScreenShopClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/controls/RedDotClass.h"
#include "lib/locale/Loc.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/ScreenEvents.h"
#include "tovan/ui/Styles.h"

namespace tovan {

using lib::ControlsHelper;
using lib::Loc;

namespace {

constexpr double DOOR_SIZE = 190;
/// The lowest part of each picture is empty.
constexpr double LABEL_OVERLAP = 30;

} // namespace

ScreenShopClass::ScreenShopClass()
{
    _headerTitle = Loc::T("Shop", "IDS_SHOP_HEADER");
    _enableBackgroundCaustics = true;
    _showPearls = true;
}

void ScreenShopClass::initializeHandler()
{
    ScreenBasePanelClass::initializeHandler();
    ControlsHelper::CreateLabel(Loc::T("Welcome to the Koi Shop", "IDS_SHOP_TITLE"), styles::LARGE_HEADING_LABEL,
                                content())
        ->setAnchors({.left = 12, .right = 12, .top = 80});

    const auto pearls = AddDoor(0, Loc::T("Pearls", "IDS_SHOP_PEARLS_BUTTON_LABEL"), art::shopPearlsTexture,
                                screen_events::SHOW_SHOP_PEARLS);
    AddDoor(1, Loc::T("Boosts", "IDS_SHOP_BOOSTS_BUTTON_LABEL"), art::shopBoostsTexture,
            screen_events::SHOW_SHOP_BOOSTS);
    AddDoor(2, Loc::T("Random Koi", "IDS_SHOP_RANDOM_KOI_BUTTON_LABEL") + " ", art::shopRandomKoiTexture,
            screen_events::SHOW_SHOP_CHOOSE_NORMAL_PATTERN);
    AddDoor(3, Loc::T("Collector's Koi", "IDS_SHOP_COLLECTORS_KOI_BUTTON_LABEL"), art::shopCollectorsKoiTexture,
            screen_events::SHOW_SHOP_CHOOSE_COLLECTORS_PATTERN);
    // The flag is read once, while the screen is being built, so a later change does not add or
    // remove the dot here.
    if (GameClass::Obj->GameData().SpecialOffersRedDotVisible())
        pearls->addChild(scene::make<lib::RedDotClass>("!", 41, 15));
}

// The handler keeps the event as a view, not a copy, so the text must outlive the button.
std::shared_ptr<ui::Button> ScreenShopClass::AddDoor(int place, std::string label, const art::Picture& picture,
                                                     std::string_view event)
{
    const auto door = ControlsHelper::CreateEffectsButton({.label = std::move(label),
                                                           .style = styles::LARGE_BUTTON,
                                                           .handler = {*this, [this, event] { dispatch(event); }},
                                                           .parent = content(),
                                                           .icon = picture,
                                                           .iconPosition = ui::IconPosition::Top});
    // The negative gap pulls the label up by 30, over the empty part of the picture.
    door->setGap(-LABEL_OVERLAP);
    door->setSize(DOOR_SIZE, DOOR_SIZE);
    const int row = place / 2;
    // Centres lie half a door from the middle, so neighbours touch. Place 0 gets -95 and -95, the
    // upper left; place 3 has row 1 and column 1 and gets 95 and 95, the lower right. The share
    // moves the whole grid by 2% of the height.
    door->setAnchors({.horizontalCentre = (place % 2 - 0.5) * DOOR_SIZE,
                      .verticalCentre = ui::share(0.02, (row - 0.5) * DOOR_SIZE)});
    return door;
}

} // namespace tovan
