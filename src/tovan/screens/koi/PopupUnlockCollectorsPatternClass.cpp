/*
 * Announces one collector's pattern and asks whether to go to the shop. The constructor takes the
 * pattern's index out of the game state, so it is settled before initialize() has the two builders
 * use it for the name and the picture. Yes rebuilds the navigation history and opens the shop's
 * page, while No, which a key press also triggers, mostly just closes the pop-up. Both answers end
 * in Hide().
 */
#include "tovan/screens/koi/PopupUnlockCollectorsPatternClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/controls/OrvaneSlideTransitionManager.h"
#include "lib/locale/Loc.h"
#include "tovan/model/FishNamesClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/screens/koi/FishWindowClass.h"
#include "tovan/screens/koi/PopupRewardsClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"
#include "tovan/ui/ScreenEvents.h"
#include "tovan/ui/Styles.h"

namespace tovan {

using lib::ControlsHelper;
using lib::Loc;

namespace {

// Of the pop-up's height.
constexpr double NAME_TOP = 0.21, KOI_Y = 0.47;

constexpr double RAYS_SCALE = 1.1;
constexpr double BUTTON_WIDTH = 171.2;

// The exchange reads the list and empties it in one step, so the same unlock is not announced by a
// second pop-up. Only the last entry is returned: from {4, 9} the result is 9, and 4 is dropped
// with the list. There must be at least one entry, as the index is size() - 1.
int TakeLatestUnlockedPattern()
{
    const auto patterns = std::exchange(GameClass::Obj->GameData().CollectorsPatternIndexRecentlyUnlocked, {});
    return patterns.at(patterns.size() - 1);
}

} // namespace

PopupUnlockCollectorsPatternClass::PopupUnlockCollectorsPatternClass() : _patternIndex(TakeLatestUnlockedPattern()) {}

void PopupUnlockCollectorsPatternClass::initialize()
{
    CelebrationPopup::initialize();
    _subtitle->setText(Loc::T("You have unlocked a Collector's Koi pattern.", "IDS_UNLOCK_COLLECTORS_LABEL"));
    InitialiseKoi();
    InitialiseQuestion();
}

void PopupUnlockCollectorsPatternClass::InitialiseKoi()
{
    ControlsHelper::CreateLabel(FishNamesClass::PatternName(GameClass::Obj->Host(), _patternIndex) + " ",
                                styles::LARGE_HEADING_LABEL, this)
        ->setAnchors({.left = 12, .right = 12, .top = ui::share(NAME_TOP)});
    // The glow takes a point in the pop-up's own units, so width() and height() must already be
    // final here. The koi below is anchored from the centre instead: 0.47 - 0.5 gives -0.03 of the
    // height, which is the same point.
    CreateBackgroundGlow({width() / 2, KOI_Y * height()}, RAYS_SCALE, {.animation = GLOW_BALL});
    addChild(scene::make<FishWindowClass>(_patternIndex, false))
        ->setAnchors({.horizontalCentre = 0, .verticalCentre = ui::share(KOI_Y - 0.5)});
}

void PopupUnlockCollectorsPatternClass::InitialiseQuestion()
{
    // The buttons come before the question's label, because the label's bottom edge is anchored to
    // this group.
    const auto answers =
        ControlsHelper::CreateLayoutGroup(ui::LinearLayout{.direction = ui::Direction::Horizontal, .gap = 12}, this);
    answers->setAnchors({.bottom = 56, .horizontalCentre = 0});
    const auto addAnswer = [&](std::string label, void (PopupUnlockCollectorsPatternClass::*handler)()) {
        ControlsHelper::CreateButton(
            {.label = std::move(label), .style = styles::MEDIUM_BUTTON, .handler = {*this, handler}, .parent = answers})
            ->setWidth(BUTTON_WIDTH);
    };
    addAnswer(Loc::T("Yes", "IDS_YES"), &PopupUnlockCollectorsPatternClass::YesButtonTriggeredHandler);
    addAnswer(Loc::T("No", "IDS_NO"), &PopupUnlockCollectorsPatternClass::NoButtonTriggeredHandler);

    ControlsHelper::CreateLabel(Loc::T("Would you like to go to the Koi Shop\nto see the Collector's Koi list now?",
                                       "IDS_GO_TO_COLLECTORS_ALERT"),
                                styles::BODY_WHITE_CENTER_LABEL, this)
        ->setAnchors({.left = 12, .right = 12, .bottom = ui::from(*answers, 24)});
}

void PopupUnlockCollectorsPatternClass::YesButtonTriggeredHandler()
{
    // The page opens as if the player had come to it through the shop.
    RootClass& root = AppClass::Obj->RootInstance();
    // Both histories, the transition manager's and the root's, are rebuilt with the same two
    // screens in the same order. The event is sent only afterwards, so it reaches whichever screen
    // is active once the stack has been reset.
    root.TransitionManager().clearStack();
    root.TransitionManager().PushOntoStack(RootClass::MAIN_MENU);
    root.TransitionManager().PushOntoStack(RootClass::SHOP);
    root.ResetScreenStack({RootClass::MAIN_MENU, RootClass::SHOP});
    root.activeScreen()->dispatch(screen_events::SHOW_SHOP_CHOOSE_COLLECTORS_PATTERN);
    Hide();
}

void PopupUnlockCollectorsPatternClass::NoButtonTriggeredHandler()
{
    // Context is a variant, and get_if gives null when it holds something other than a reward. The
    // pop-up then just closes over the current screen. Only a reward that follows an ascension
    // leads to the koi list.
    const auto* reward = std::get_if<RewardContext>(&GameClass::Obj->GameData().Context);
    if (reward && PopupRewardsClass::FollowsAscension(*reward)) {
        RootClass& root = AppClass::Obj->RootInstance();
        root.activeScreen()->dispatch(screen_events::SHOW_FISH_SLOTS);
        root.TransitionManager().clearStack();
        root.ResetScreenStack();
    }
    Hide();
}

} // namespace tovan
