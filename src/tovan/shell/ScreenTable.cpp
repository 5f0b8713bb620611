/*
 * The table ties each screen id to a function that makes the screen and to the ids it can lead to.
 * RootClass reads it once the assets are loaded and turns each row into a registered screen, with
 * one "show" event per target. The way back is not listed: registration adds it to every row but
 * the main menu's, so a screen with an empty list can still be left. No row names the main menu as
 * a target; it is reached by going back.
 */
#include "tovan/shell/ScreenTable.h"

#include "tovan/pond/PondScreenLink.h"
#include "tovan/screens/collections/ScreenCollectionColoursClass.h"
#include "tovan/screens/collections/ScreenCollectionPatternsClass.h"
#include "tovan/screens/collections/ScreenDragonsColoursClass.h"
#include "tovan/screens/collections/ScreenDragonsPatternsClass.h"
#include "tovan/screens/eggs/ScreenEggDetailClass.h"
#include "tovan/screens/eggs/ScreenEggsClass.h"
#include "tovan/screens/koi/ScreenFishDetailClass.h"
#include "tovan/screens/koi/ScreenFishSlotsClass.h"
#include "tovan/screens/menu/ScreenCreditsClass.h"
#include "tovan/screens/menu/ScreenHelpClass.h"
#include "tovan/screens/menu/ScreenMainMenu.h"
#include "tovan/screens/menu/ScreenNewsClass.h"
#include "tovan/screens/menu/ScreenOrvaneClass.h"
#include "tovan/screens/menu/ScreenSettingsClass.h"
#include "tovan/screens/shop/ScreenShopBoostsClass.h"
#include "tovan/screens/shop/ScreenShopChoosePatternClass.h"
#include "tovan/screens/shop/ScreenShopClass.h"
#include "tovan/screens/shop/ScreenShopGetPearlsClass.h"
#include "tovan/screens/shop/ScreenShopRandomKoiClass.h"
#include "tovan/screens/social/ScreenAchievementsClass.h"
#include "tovan/screens/social/ScreenGiftingKoiClass.h"
#include "tovan/screens/social/ScreenInboxClass.h"
#include "tovan/screens/social/ScreenRankingClass.h"
#include "tovan/shell/RootClass.h"

namespace tovan {

namespace {

// Gives screens of different classes one function type, since a row stores a plain function
// pointer that returns the base screen. The table holds only the address, so building the table
// creates no screen; that happens when the pointer is called.
template <class Screen>
std::shared_ptr<ui::Screen> Make()
{
    return scene::make<Screen>();
}

} // namespace

// Builds a new vector on each call. Because this is a function and not a global, the ids, which
// are strings initialised at start-up in RootClass, are read only when it is called.
std::vector<ScreenRow> ScreenTable()
{
    using R = RootClass;
    // Each target here also has a row of its own, and a new target needs one too, or its event
    // would lead to an id that was never registered. A target also has to match an event that the
    // screen sends: SHOP_PEARLS in the shop's row answers "showShopPearls". The pond is the one
    // row that does not use Make, and RegisterScreen() marks that same id as kept.
    return {
        {R::MAIN_MENU,
         Make<ScreenMainMenu>,
         {R::POND,
          R::FISH_SLOTS,
          R::FISH_DETAIL,
          R::SHOP,
          R::EGGS,
          R::EGG_DETAIL,
          R::COLLECTION_PATTERNS,
          R::COLLECTION_COLOURS,
          R::DRAGONS_PATTERNS,
          R::DRAGONS_COLOURS,
          R::SHOP_PEARLS,
          R::SHOP_SPEED_BOOST,
          R::SHOP_AGILITY_BOOST,
          R::SHOP_BOOSTS,
          R::SHOP_RANDOM_KOI,
          R::NEWS,
          R::RANKING,
          R::INBOX,
          R::ACHIEVEMENTS,
          R::HELP,
          R::ORVANE,
          R::CREDITS,
          R::SETTINGS,
          R::GIFT_KOI}},
        {R::POND,
         PondScreenLink::GetScreenPondInstance,
         {R::FISH_DETAIL, R::FISH_SLOTS, R::EGG_DETAIL, R::EGGS, R::RANKING, R::INBOX, R::COLLECTION_COLOURS,
          R::ACHIEVEMENTS, R::SHOP_CHOOSE_COLLECTORS_PATTERN}},

        {R::FISH_SLOTS, Make<ScreenFishSlotsClass>, {R::FISH_DETAIL, R::RANKING, R::SHOP_CHOOSE_COLLECTORS_PATTERN}},
        {R::FISH_DETAIL,
         Make<ScreenFishDetailClass>,
         {R::POND, R::SHOP_SPEED_BOOST, R::SHOP_AGILITY_BOOST, R::GIFT_KOI}},

        {R::EGGS, Make<ScreenEggsClass>, {R::EGG_DETAIL}},
        {R::EGG_DETAIL, Make<ScreenEggDetailClass>, {R::POND}},

        {R::COLLECTION_PATTERNS, Make<ScreenCollectionPatternsClass>, {R::COLLECTION_COLOURS}},
        {R::COLLECTION_COLOURS,
         Make<ScreenCollectionColoursClass>,
         {R::FISH_SLOTS, R::INBOX, R::SHOP_CHOOSE_COLLECTORS_PATTERN}},
        {R::DRAGONS_PATTERNS, Make<ScreenDragonsPatternsClass>, {R::DRAGONS_COLOURS}},
        {R::DRAGONS_COLOURS, Make<ScreenDragonsColoursClass>, {R::SHOP_CHOOSE_COLLECTORS_PATTERN}},

        {R::SHOP,
         Make<ScreenShopClass>,
         {R::FISH_SLOTS, R::POND, R::SHOP_PEARLS, R::SHOP_BOOSTS, R::SHOP_CHOOSE_NORMAL_PATTERN,
          R::SHOP_CHOOSE_COLLECTORS_PATTERN}},
        {R::SHOP_PEARLS, Make<ScreenShopGetPearlsClass>, {}},
        {R::SHOP_SPEED_BOOST, Make<ScreenShopSpeedBoostClass>, {R::FISH_SLOTS, R::POND}},
        {R::SHOP_AGILITY_BOOST, Make<ScreenShopAgilityBoostClass>, {R::FISH_SLOTS, R::POND}},
        {R::SHOP_BOOSTS, Make<ScreenShopBoostsClass>, {R::FISH_SLOTS, R::POND}},
        {R::SHOP_CHOOSE_NORMAL_PATTERN, Make<ScreenShopChooseNormalPatternClass>, {R::SHOP_RANDOM_KOI}},
        {R::SHOP_CHOOSE_COLLECTORS_PATTERN, Make<ScreenShopChooseCollectorsPatternClass>, {R::SHOP_RANDOM_KOI}},
        {R::SHOP_RANDOM_KOI, Make<ScreenShopRandomKoiClass>, {R::INBOX, R::FISH_SLOTS}},

        {R::RANKING, Make<ScreenRankingClass>, {}},
        {R::INBOX, Make<ScreenInboxClass>, {R::FISH_SLOTS}},
        {R::GIFT_KOI, Make<ScreenGiftingKoiClass>, {R::FISH_SLOTS}},

        {R::NEWS, Make<ScreenNewsClass>, {}},
        {R::ACHIEVEMENTS, Make<ScreenAchievementsClass>, {}},
        {R::HELP, Make<ScreenHelpClass>, {}},
        {R::ORVANE, Make<ScreenOrvaneClass>, {R::CREDITS}},
        {R::CREDITS, Make<ScreenCreditsClass>, {}},
        {R::SETTINGS, Make<ScreenSettingsClass>, {}},
    };
}

} // namespace tovan
