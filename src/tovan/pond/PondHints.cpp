/*
 * Three hints share one mechanism: arming stores the game time, and a text is taken once enough
 * time has passed, which also marks it as shown. Tick() drives the level-up and gem hints, while
 * touches drive the prey hint, which counts misses as well. First texts appear as text risers; the
 * second text of the level-up and gem hints is an alert that pauses the game and, on OK, does the
 * job for the player.
 */
#include "tovan/pond/PondHints.h"

#include "lib/locale/Loc.h"
#include "tovan/hud/GemCraftingButtonControllerClass.h"
#include "tovan/hud/InfoPanelControllerClass.h"
#include "tovan/hud/InfoPanels.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/pond/TextRiser.h"
#include "tovan/shell/GameClass.h"

namespace tovan {

namespace {

using lib::Loc;

/// When a hint's two texts are due.
struct Patience {
    int first;
    int second;
};
constexpr Patience TAP_PREY_MISSES{20, 30};
constexpr Patience TAP_PREY_MS{35000, 60000};
constexpr Patience LEVEL_UP_MS{12000, 25000};
constexpr Patience GEM_MS{35000, 45000};

} // namespace

void PondHints::Hint::Arm()
{
    armedAt = GameClass::Obj->GetCurrentTime();
}

bool PondHints::Hint::HasWaited(int ms) const
{
    return armedAt && GameClass::Obj->GetCurrentTime() - *armedAt > ms;
}

bool PondHints::Hint::TakeFirst(int afterMs)
{
    // The wait is tested first, so asking too early does not use up the text.
    return HasWaited(afterMs) && !std::exchange(firstShown, true);
}

bool PondHints::Hint::TakeSecond(int afterMs)
{
    if (!HasWaited(afterMs) || std::exchange(secondShown, true))
        return false;
    // Armed at 1000, the level-up hint gives its first text once the clock passes 13000 and its
    // second past 26000, then disarms here. Arming it again restarts the clock but not the shown
    // flags.
    armedAt.reset();
    return true;
}

void PondHints::ArmTapPreyHint()
{
    _tapPrey.Arm();
    _misses = 0;
}

void PondHints::ArmGemHint()
{
    // PondPortal can ask again while the wait is running; starting over would push the texts back.
    if (!_gem.armedAt)
        _gem.Arm();
}

void PondHints::OnTouch(bool onPrey)
{
    if (!_tapPrey.armedAt)
        return;
    if (onPrey) {
        _tapPrey.armedAt.reset();
        return GameClass::Obj->AnalyticsTrackFTUE("tap_first_prey");
    }
    ++_misses;
    // The count comes first, so the 21st miss is the earliest that can use up the first text, and
    // then only after 35 seconds.
    if (_misses > TAP_PREY_MISSES.first && _tapPrey.TakeFirst(TAP_PREY_MS.first))
        TextRiser::Show(Loc::T("Tap once on a prey to chase them", "IDS_HINT_TAP_PREY_1"));
    else if (_misses > TAP_PREY_MISSES.second && _tapPrey.TakeSecond(TAP_PREY_MS.second))
        TextRiser::Show(Loc::T("Try tapping once on a prey to chase them", "IDS_HINT_TAP_PREY_2"));
}

void PondHints::Tick()
{
    if (_levelUp.TakeFirst(LEVEL_UP_MS.first))
        TextRiser::Show(Loc::T("Tap the 'Level up' notification below.", "IDS_HINT_LEVEL_UP_1"));
    else if (_levelUp.TakeSecond(LEVEL_UP_MS.second))
        ShowAlert(
            Loc::T("By leveling up, you have earned new Ability points. Let's go spend them!", "IDS_HINT_LEVEL_UP_2"),
            &PondHints::SpendPoints);
    else if (_gem.TakeFirst(GEM_MS.first))
        TextRiser::Show(Loc::T("Tap the bouncing 'Gem' button below.", "IDS_HINT_GEM_CRAFTING_1"));
    else if (_gem.TakeSecond(GEM_MS.second))
        ShowAlert(Loc::T("You have eaten enough to craft a gem! Let's get crafting!", "IDS_HINT_GEM_CRAFTING_2"),
                  &PondHints::CraftGem);
}

void PondHints::ShowAlert(std::string text, void (PondHints::*act)())
{
    const auto onOk = [this, act] {
        GameClass::Obj->SetPaused(false);
        (this->*act)();
    };
    GameClass::Obj->SetPaused(true);
    GameClass::ShowAlertOk(std::move(text), Loc::T("Hint", "IDS_HINT"), lib::AlertType::ALERT_INFO, {*this, onOk});
}

void PondHints::SpendPoints()
{
    _pond.LevelUpInfoPanelTouched();
    _pond.InfoPanelController().RemoveUniqueInfoPanel<InfoPanelLevelUpClass>();
}

void PondHints::CraftGem()
{
    _pond.GemCraftingButtonController().GemButtonTriggered();
}

} // namespace tovan
