/*
 * Gives each kind of notification its icon, its localised texts and the action that follows a tap.
 * The constructors only pass these to the base class, and DelayedTouchHandler does the rest,
 * either by dispatching a screen event from the pond or by calling the pond, the game or the ads
 * directly. Handlers that open a screen about one particular thing put it into the game data's
 * Context first. Apart from the video ad, the handlers dereference global objects such as the pond
 * or the game, which must therefore exist by then.
 */
#include "tovan/hud/InfoPanels.h"

#include "lib/controls/OrvaneSlideTransitionManager.h"
#include "lib/locale/Loc.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/DecoratorManagerClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/screens/shop/GameAdsClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/ScreenEvents.h"

namespace tovan {

namespace {

using lib::Loc;

// The phrases for known events read on from the panel's title, so "Collection" is followed by
// "started." or "complete!". An event without a case of its own still gets a text, the general
// invitation.
std::string DescribeCollectionEvent(int event)
{
    switch (event) {
    case GameDataClass::COLLECTION_FIRST_FOR_PATTERN_COMMON:
        return Loc::T("started.", "IDS_INFO_PANEL_FIRST_FOR_PATTERN_COMMON");
    case GameDataClass::COLLECTION_FIRST_FOR_PATTERN_RARE:
        return Loc::T("started.", "IDS_INFO_PANEL_FIRST_FOR_PATTERN_RARE");
    case GameDataClass::COLLECTION_PATTERN_COMMON_COMPLETE:
        return Loc::T("complete!", "IDS_INFO_PANEL_PATTERN_COMMON_COMPLETE");
    case GameDataClass::COLLECTION_PATTERN_RARE_COMPLETE:
        return Loc::T("complete!", "IDS_INFO_PANEL_PATTERN_RARE_COMPLETE");
    case GameDataClass::COLLECTION_FIRST_HATCH_INTO_COLLECTION:
        return Loc::T("updated. Tap here.", "IDS_INFO_PANEL_INTRODUCING_COLLECTIONS_MSG");
    default:
        return Loc::T("Go to your collection", "IDS_INFO_PANEL_COLLECTION_GOTO");
    }
}

} // namespace

// No egg is known at this point, because AddUniqueInfoPanel can pass only the controller. The id
// stays -1 until SetReadyEggId is called.
InfoPanelEggReadyClass::InfoPanelEggReadyClass(InfoPanelControllerClass& controller)
    : InfoPanelClass(controller,
                     {.icon = art::taskPanelIconEggReadyTexture,
                      .title = Loc::T("Egg hatched!", "IDS_INFO_PANEL_EGG_READY"),
                      .description = Loc::T("Your new egg is ready.", "IDS_INFO_PANEL_EGG_READY_DESCRIPTION")})
{
}

// The panel keeps an id instead of the egg, so the lookup happens at the tap and notices an egg
// that has gone in the meantime.
void InfoPanelEggReadyClass::DelayedTouchHandler()
{
    GameDataClass& gameData = GameClass::Obj->GameData();
    const auto egg = gameData.Eggs().GetEgg(_readyEggId);
    // Context is replaced only by an egg that exists. Without one the old value stays, and the
    // list opens, which needs no chosen egg.
    if (egg)
        gameData.Context = egg;
    ScreenPondClass::Obj->dispatch(egg ? screen_events::SHOW_EGG_DETAIL : screen_events::SHOW_EGGS);
}

InfoPanelEggsListFullClass::InfoPanelEggsListFullClass(InfoPanelControllerClass& controller)
    : InfoPanelClass(controller,
                     {.icon = art::taskPanelIconEggFullTexture,
                      .title = Loc::T("Egg slots full!", "IDS_INFO_PANEL_EGG_SLOTS_FULL"),
                      .description = Loc::T("Go to your eggs list.", "IDS_INFO_PANEL_EGG_SLOTS_FULL_DESCRIPTION")})
{
}

// Unlike the panel for a ready egg, this one singles out no egg and so leaves Context as it is.
void InfoPanelEggsListFullClass::DelayedTouchHandler()
{
    ScreenPondClass::Obj->dispatch(screen_events::SHOW_EGGS);
}

// The event only selects the description and is not kept. The parameters give the spot colour
// before the base colour while the look is filled base first, so the named initialisers keep the
// two from being swapped.
InfoPanelCollectionAlertClass::InfoPanelCollectionAlertClass(InfoPanelControllerClass& controller, int event,
                                                             int pattern, int spotColour, int baseColour)
    : InfoPanelClass(controller, {.icon = art::taskPanelIconCollectionAlertTexture,
                                  .title = Loc::T("Collection", "IDS_INFO_PANEL_COLLECTION_UPDATE"),
                                  .description = DescribeCollectionEvent(event)}),
      _look{.pattern = pattern, .base = baseColour, .spot = spotColour}
{
}

void InfoPanelCollectionAlertClass::DelayedTouchHandler()
{
    GameDataClass& gameData = GameClass::Obj->GameData();
    // Context must be set before the dispatch below. The pattern number also indexes the
    // collection, so it has to be a valid position there. Rare() depends on the spot colour alone:
    // a spot equal to COMMON_SPOTS already counts as rare, one below it as common.
    gameData.Context = CollectionContext{
        .index = PatternIndex(), .pattern = gameData.FishCollection()[PatternIndex()], .rare = Rare()};

    // The way back is the one by which the player would have come through the menu.
    const std::vector history{RootClass::MAIN_MENU, RootClass::COLLECTION_PATTERNS};
    RootClass& root = AppClass::Obj->RootInstance();
    // The old entries go first, or the new path would be piled on top of them. Pushing in list
    // order leaves the patterns screen on top and the main menu beneath it.
    root.TransitionManager().clearStack();
    for (const std::string& screen : history)
        root.TransitionManager().PushOntoStack(screen);
    // The root gets the same list as the transition manager, so that the two agree on the way back
    // before the colours screen is requested.
    root.ResetScreenStack(history);
    ScreenPondClass::Obj->dispatch(screen_events::SHOW_COLLECTION_COLOURS);
}

InfoPanelNewGiftClass::InfoPanelNewGiftClass(InfoPanelControllerClass& controller)
    : InfoPanelClass(controller, {.icon = art::taskPanelIconGiftAlertTexture,
                                  .title = Loc::T("New gift!", "IDS_INFO_PANEL_NEW_GIFT_TITLE"),
                                  .description = Loc::T("Go to your inbox", "IDS_INFO_PANEL_NEW_GIFT_TEXT")})
{
}

void InfoPanelNewGiftClass::DelayedTouchHandler()
{
    ScreenPondClass::Obj->dispatch(screen_events::SHOW_INBOX);
}

// The only kind here that switches the arrow off. Its tap sends the koi somewhere in the pond and
// requests no other screen.
InfoPanelExpandPondClass::InfoPanelExpandPondClass(InfoPanelControllerClass& controller)
    : InfoPanelClass(controller,
                     {.icon = art::taskPanelIconExpandPondTexture,
                      .title = Loc::T("Expand pond", "IDS_INFO_PANEL_EXPAND_POND"),
                      .description = Loc::T("Deliver gems to symbol.", "IDS_INFO_PANEL_EXPAND_POND_DESCRIPTION"),
                      .arrow = false})
{
}

void InfoPanelExpandPondClass::DelayedTouchHandler()
{
    ScreenPondClass& pond = *ScreenPondClass::Obj;
    // The tap does nothing while there is no decoration manager or no symbol. The test for an
    // empty list must come first, since back() on an empty container is undefined. With several
    // symbols the last in the list is the goal.
    if (const auto* decorations = pond.DecorationManager(); decorations && !decorations->Symbols().empty())
        pond.SetFishDestination(*decorations->Symbols().back());
}

InfoPanelPlayerFeedbackClass::InfoPanelPlayerFeedbackClass(InfoPanelControllerClass& controller)
    : InfoPanelClass(controller, {.icon = art::taskPanelIconFeedbackTexture,
                                  .title = Loc::T("Feedback", "IDS_INFO_PANEL_FEEDBACK_TITLE"),
                                  .description = Loc::T("Like this game?", "IDS_INFO_PANEL_FEEDBACK_TEXT")})
{
}

void InfoPanelPlayerFeedbackClass::DelayedTouchHandler()
{
    GameClass::Obj->AskForPlayerFeedback();
}

InfoPanelLevelUpClass::InfoPanelLevelUpClass(InfoPanelControllerClass& controller)
    : InfoPanelClass(controller,
                     {.icon = art::taskPanelIconLevelUpTexture,
                      .title = Loc::T("Level up", "IDS_INFO_PANEL_LEVEL_UP"),
                      .description = Loc::T("Assign ability points.", "IDS_INFO_PANEL_LEVEL_UP_DESCRIPTION")})
{
}

// The panel holds no koi or points of its own, so the pond decides what the tap leads to.
void InfoPanelLevelUpClass::DelayedTouchHandler()
{
    ScreenPondClass::Obj->LevelUpInfoPanelTouched();
}

InfoPanelIncentivisedAdsClass::InfoPanelIncentivisedAdsClass(InfoPanelControllerClass& controller)
    : InfoPanelClass(controller, {.icon = art::pearlsPlayVideoIconTexture,
                                  .title = Loc::T("Earn pearls!", "IDS_INFO_PANEL_EARN_PEARLS"),
                                  .description = Loc::T("Watch videos", "IDS_INFO_PANEL_EARN_PEARLS_DESCRIPTION")})
{
}

void InfoPanelIncentivisedAdsClass::DelayedTouchHandler()
{
    GameAdsClass::PlayIncentivisedVideoAd();
}

// The index becomes part of the text key, so index 4 looks up IDS_ACHIEVEMENT_NAME_4. It must
// therefore be the number under which this award's name is filed. The award itself is read only
// here, and the panel has no field for it.
InfoPanelNewAchievementClass::InfoPanelNewAchievementClass(InfoPanelControllerClass& controller, int index,
                                                           const Achievement& award)
    : InfoPanelClass(controller,
                     {.icon = art::taskPanelIconNewAchievementTexture,
                      .title = Loc::T("New Award!", "IDS_INFO_NEW_AWARD"),
                      .description = Loc::T(award.displayName, "IDS_ACHIEVEMENT_NAME_" + std::to_string(index))})
{
}

void InfoPanelNewAchievementClass::DelayedTouchHandler()
{
    ScreenPondClass::Obj->dispatch(screen_events::SHOW_ACHIEVEMENTS);
}

} // namespace tovan
