/*
 * Lays out one row for each step of a level's recipe and carries out the crafting taps that come
 * from them. OnCraft checks the shared progress object, changes it, and then either flies the new
 * gem to the row that needs it or, once the portal is crafted, closes the sheet. The pond is told
 * of the portal in Hidden, not at the tap, and a flag carries the news until then.
 */
#include "tovan/hud/PopupUnlockLevelClass.h"

#include "lib/audio/AudioClass.h"
#include "lib/locale/Loc.h"
#include "platform/scene/Stage.h"
#include "tovan/hud/RecipeRowView.h"
#include "tovan/hud/ScreenPondHeaderClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/model/GemDataClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/pond/TreasureManagerClass.h"
#include "tovan/shell/GameClass.h"

namespace tovan {

namespace {

using lib::Loc;

constexpr double TITLE_TOP = 50, TITLE_MARGIN = 12;
constexpr double ROWS_TOP = 114;
constexpr double FLIGHT_SECONDS = 0.5;
constexpr double FLYING_GEM_ALPHA = 0.7;

// The colour index is taken to count from 1, so index 3 plays sounds[2]. An index outside the list
// falls back to the first sound, which means the list must not be empty.
std::string_view CraftingSound(int colour)
{
    const auto& sounds = GameClass::CraftingSounds;
    const int index = GemDataClass::GemColourIndexFromID(colour) - 1;
    return index >= 0 && index < std::ssize(sounds) ? sounds[index] : sounds.front();
}

} // namespace

PopupUnlockLevelClass::PopupUnlockLevelClass(int level, GemProgressDataClass& gems)
    : _level(level), _gems(core::pin(gems))
{
}

void PopupUnlockLevelClass::initialize()
{
    PopupBaseClass::initialize();
    _title->setText(Loc::T("Catch prey, craft them into gems,\nactivate the symbol and expand the pond",
                           "IDS_UNLOCK_NEXT_LEVEL_TITLE"));
    const auto recipe = GameClass::Obj->GemsData().Level(_level);
    // A level without a recipe leaves the sheet with its title and no rows.
    for (int index = 0; recipe && index < std::ssize(*recipe); ++index) {
        // The index is captured by value because the loop goes on changing it. It names the same
        // step in the recipe, in _rows and in the progress object, so the three must keep one
        // order.
        const core::Callback<> craft(*this, [this, index] { OnCraft(index); });
        _rows.push_back(addChild(scene::make<RecipeRowView>(_gems, _level, index, (*recipe)[index], craft)));
        _rows.back()->setAnchors({.left = 0, .right = 0, .top = ROWS_TOP + RecipeRowView::HEIGHT * index});
    }
}

void PopupUnlockLevelClass::InitialiseTitleLayout()
{
    _title->setAnchors({.top = TITLE_TOP, .horizontalCentre = 0});
    // The title gets 114 - 50 = 64 units, which ends it exactly where the first row begins.
    _title->setHeight(ROWS_TOP - TITLE_TOP);
}

void PopupUnlockLevelClass::preLayout()
{
    // The rows reach from edge to edge, so unlike other pop-ups this one follows a resized window.
    const double canvasWidth = scene::Stage::current().stageWidth();
    setWidth(canvasWidth);
    _title->setMaxWidth(canvasWidth - 2 * TITLE_MARGIN);
}

// Closing

void PopupUnlockLevelClass::Hide(bool dispose)
{
    // A repeated call, or one before the sheet is shown, stops here and so cannot ask for another
    // interstitial.
    if (IsClosing() || !IsShown())
        return;
    SheetAdverts::ShowInterstitialIfDue();
    PopupBaseClass::Hide(dispose);
    _adverts.HideBanner();
}

void PopupUnlockLevelClass::Hidden(bool dispose)
{
    if (ScreenPondClass* pond = ScreenPondClass::Obj) {
        // The flag is cleared as it is read, so the pond hears of a portal once even if this runs
        // again.
        if (std::exchange(_portalToHandOver, false))
            pond->GemPortalCreated();
        pond->Header().DelayedChoosePreyHint();
    }
    // The call names the base class because a plain HidePopup would come back here through the
    // override and never end.
    PopupBaseClass::HidePopup(dispose);
}

void PopupUnlockLevelClass::onDispose()
{
    // At the game's end the ad services may have gone first.
    if (GameClass::Obj)
        _adverts.HideBanner();
    _adverts.dispose();
    PopupBaseClass::onDispose();
}

// Crafting

void PopupUnlockLevelClass::OnCraft(int row)
{
    // A refused tap returns before the session records anything, so the recorded actions are
    // crafts that could be made.
    if (!_gems->CanCraftRow(row)) {
        Refuse(_rows[row]->Formula());
        return;
    }
    if (const auto session = GameClass::Obj->GameData().CurrentSession())
        session->AddAction(SessionAction::Craft{row});
    _gems->CraftGem(row);
    if (_gems->PortalCrafted())
        ActivatePortal();
    else
        FlyGem(row);
    // Only the tapped row's counts are refreshed at once. The row that receives the gem changes
    // its count when the picture lands.
    _rows[row]->RefreshCounts();
    for (const auto& view : _rows)
        view->RefreshCompleted();
}

void PopupUnlockLevelClass::Refuse(const RecipeRow& row)
{
    // One prey ingredient is enough for the prey message, so a row of prey and gem gives that one
    // too.
    const bool needsPrey = row.first.type == RecipeItem::Prey || (row.second && row.second->type == RecipeItem::Prey);
    GameClass::ShowAlertOk(needsPrey ? Loc::T("You need to catch more prey", "IDS_UNLOCK_LEVEL_PREYS")
                                     : Loc::T("You need to craft more gems", "IDS_UNLOCK_LEVEL_GEMS"),
                           row.resultType == RecipeItem::Gem
                               ? Loc::T("Cannot craft gem", "IDS_UNLOCK_LEVEL_CANNOT_CRAFT_TITLE")
                               : Loc::T("Cannot activate symbol", "IDS_UNLOCK_LEVEL_CANNOT_ACTIVATE_TITLE"),
                           lib::AlertType::ALERT_STOP);
}

void PopupUnlockLevelClass::ActivatePortal()
{
    GameClass::Obj->Audio().Play("Qor_SFX_Activate");
    if (auto* treasures = TreasureManagerClass::Obj)
        treasures->GemPortalCraftedHandler();
    // Set before Hide, since Hidden reads it during closing.
    _portalToHandOver = true;
    Hide();
}

void PopupUnlockLevelClass::FlyGem(int row)
{
    GameClass::Obj->Audio().Play(CraftingSound(_gems->GetGemColour(row)));
    const auto slot = _gems->FindCraftedGemTargetPoint(row);
    if (!slot)
        return;
    RecipeRowView& target = *_rows.at(slot->rowIndex);
    const auto gem = addChild(_rows[row]->MakeResultPicture());
    gem->setPosition(_rows[row]->ResultCentre());
    gem->setAlpha(FLYING_GEM_ALPHA);

    // Read at take-off, so another craft during the flight does not alter the number that this gem
    // delivers.
    const int count = _gems->ItemCollectedForRow(slot->rowIndex, slot->first);
    const auto land = [&target, &picture = *gem, first = slot->first, count] {
        picture.dispose();
        target.Receive(first, count);
    };
    const core::Point end = target.IngredientCentre(slot->first);
    // Both tweens last equally long, but x first swings back a little, which bends the path. Only
    // one of them carries the callback, so the gem lands once.
    scene::tween(*gem, FLIGHT_SECONDS).x(end.x).ease(core::Easing::EaseInBack);
    scene::tween(*gem, FLIGHT_SECONDS).y(end.y).ease(core::Easing::EaseIn).onComplete({target, land});
}

} // namespace tovan
