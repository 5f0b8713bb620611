/*
 * Shows one koi and lets the player act on it. The koi is chosen once, when the screen is
 * initialised, and the handlers work on that pointer even if the game state's context changes
 * later. The controls are built from top to bottom, each anchored to the one above. Most exits run
 * through LeaveBy, which saves the ability points before it sends the event that changes the
 * screen. Release is the exception: it drives the root directly once the koi has been taken out of
 * the slots.
 */
#include "tovan/screens/koi/ScreenFishDetailClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "platform/scene/Quad.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/screens/koi/AbilityPanel.h"
#include "tovan/screens/koi/KoiNameEditor.h"
#include "tovan/screens/koi/KoiSharePicture.h"
#include "tovan/screens/koi/KoiShowcase.h"
#include "tovan/screens/koi/PathToAscension.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"
#include "tovan/ui/ScreenEvents.h"
#include "tovan/ui/ShareBarClass.h"
#include "tovan/ui/Styles.h"

#include <fmt/format.h>

namespace tovan {

using lib::AlertType;
using lib::ControlsHelper;
using lib::Loc;

namespace {

constexpr double PANEL_ALPHA = 0.17;
constexpr double BOTTOM_BUTTON_WIDTH = 138;

/// On the way back from the shop the context may hold something else, and only the pond's koi leads there.
std::shared_ptr<GeneticsClass> KoiToShow(const GameDataClass& gameData)
{
    const auto* koi = std::get_if<std::shared_ptr<GeneticsClass>>(&gameData.Context);
    // Two things can be missing: the variant may hold another type, which makes koi itself null,
    // or it may hold a koi pointer that is empty. Both fall back on the pond's koi, which may be
    // null too.
    return koi && *koi ? *koi : gameData.CurrentPondFish();
}

/// The koi that takes the place of the pond's: the one played last or, when no other was ever played, the first.
std::shared_ptr<GeneticsClass> SuccessorOf(const GeneticsClass& koi, const GameDataClass& gameData)
{
    if (auto played = gameData.GetLastPlayedFish(&koi))
        return played;
    // Koi are compared by address, so the one that is leaving is skipped wherever it stands in the
    // list. Null comes back only if the list has no other koi.
    for (const auto& other : gameData.FishList())
        if (other.get() != &koi)
            return other;
    return nullptr;
}

// Returns nothing, so that a handler can refuse and stop in a single return statement.
void Refuse(std::string message, GameClass::Title title = {})
{
    GameClass::ShowAlertOk(std::move(message), std::move(title), AlertType::ALERT_STOP);
}

} // namespace

ScreenFishDetailClass::ScreenFishDetailClass()
{
    _headerTitle = Loc::T("Koi Details", "IDS_KOI_DETAILS_HEADER");
    _enableBackgroundCaustics = true;
}

// Building

void ScreenFishDetailClass::initializeHandler()
{
    ScreenBasePanelClass::initializeHandler();
    _context = KoiToShow(GameClass::Obj->GameData());
    // Without a koi no buttons are built, so the handlers that dereference _context have nothing
    // to trigger them. The back button still works, which is why LeaveBy has to allow for a null
    // _abilities.
    if (!_context)
        return;

    const auto name = content().addChild(scene::make<KoiNameEditor>(_context));
    name->setAnchors({.top = 8, .horizontalCentre = 0});
    _showcase = content().addChild(
        scene::make<KoiShowcase>(lib::TapHandler(*this, &ScreenFishDetailClass::ToPondButtonTriggered)));
    _showcase->setAnchors({.top = ui::from(*name), .horizontalCentre = 0});
    _showcase->RefreshFishImage(_context);
    const auto path = content().addChild(scene::make<PathToAscension>(_context->Gems()));
    path->setAnchors({.top = ui::from(*_showcase, 4), .horizontalCentre = 0});
    InitialiseAbilities(*path);
}

void ScreenFishDetailClass::InitialiseAbilities(const ui::Control& above)
{
    const auto ground = scene::make<scene::Quad>(1, 1, styles::PANEL);
    ground->setAlpha(PANEL_ALPHA);
    const auto panel = ControlsHelper::CreateLayoutGroup({}, content());
    panel->setBackground(ground);
    panel->setAnchors({.left = 0, .right = 0, .top = ui::from(above, 12), .bottom = 0});

    // The handler stays empty unless this is the pond's koi. That keeps the way to the shop to the
    // one koi that KoiToShow can find again when the player returns and the context holds
    // something else.
    AbilityPanel::BoostHandler onBoost;
    if (_context == GameClass::Obj->GameData().CurrentPondFish())
        onBoost = {*this, &ScreenFishDetailClass::LeaveBy};
    _abilities = panel->addChild(scene::make<AbilityPanel>(_context, onBoost));
    _abilities->setAnchors({.top = 14, .horizontalCentre = 0});
    InitialiseBottomRow(*panel);
    _abilities->Refresh();
}

void ScreenFishDetailClass::InitialiseBottomRow(ui::LayoutGroup& panel)
{
    const auto row = ControlsHelper::CreateLayoutGroup(ui::LinearLayout{.direction = ui::Direction::Horizontal}, panel);
    row->setAnchors({.bottom = 14, .horizontalCentre = 0});
    const auto add = [&](std::string label, void (ScreenFishDetailClass::*handler)()) {
        ControlsHelper::CreateEffectsButton(
            {.label = std::move(label), .style = styles::MEDIUM_BUTTON, .handler = {*this, handler}, .parent = row})
            ->setWidth(BOTTOM_BUTTON_WIDTH);
    };
    add(Loc::T("Release", "IDS_RELEASE_FISH"), &ScreenFishDetailClass::ReleaseButtonTriggered);
    add(Loc::T("Gift", "IDS_GIFT_FISH"), &ScreenFishDetailClass::GiftButtonTriggered);
    add(Loc::T("Share", "IDS_SHARE_FISH"), &ScreenFishDetailClass::ShareButtonTriggered);
}

// The ways out

void ScreenFishDetailClass::LeaveBy(std::string_view event)
{
    // The points must be saved before the event goes out, since the event leads away from this
    // screen and its panel still holds the changes.
    if (_abilities)
        _abilities->SaveAbilityPointChanges();
    dispatch(event);
}

void ScreenFishDetailClass::onBackButton()
{
    LeaveBy(ui::COMPLETE);
}

void ScreenFishDetailClass::ToPondButtonTriggered()
{
    // The koi is made the pond's before the event is sent, so the pond opens with this koi in it.
    GameClass::Obj->GameData().SetCurrentPondFish(_context);
    LeaveBy(screen_events::SHOW_POND);
}

// The bottom row

void ScreenFishDetailClass::ReleaseButtonTriggered()
{
    // Checked before the question is asked, so that NukeFishPermanentlyAndExitThisScreen has
    // another koi to put in the pond.
    if (GameClass::Obj->GameData().FishList().size() == 1)
        return Refuse(Loc::T("You cannot release your last koi!", "IDS_CANNOT_RELEASE_LAST_KOI"));
    GameClass::ShowAlertYesNo(
        Loc::T("This koi will be permanently removed. Do you wish to release this koi?", "IDS_CONFIRM_RELEASE_KOI"), {},
        AlertType::ALERT_WARNING, {*this, &ScreenFishDetailClass::NukeFishPermanentlyAndExitThisScreen});
}

void ScreenFishDetailClass::NukeFishPermanentlyAndExitThisScreen()
{
    GameDataClass& gameData = GameClass::Obj->GameData();
    // The release is recorded first, while the session that was current when the player confirmed
    // is still the current one. The steps below may stop that koi's session and change the pond's
    // koi.
    gameData.CurrentSession()->AddAction(SessionAction::ReleaseKoi{_context->Fid()});
    // Only the pond's koi needs a successor. Its session is stopped before the other koi takes its
    // place; releasing any other koi leaves the pond as it is.
    if (_context == gameData.CurrentPondFish()) {
        _context->StopSession();
        gameData.SetCurrentPondFish(SuccessorOf(*_context, gameData));
    }
    // When this returns false the handler ends here: the koi is not removed from the slots and the
    // screen does not change.
    if (!GameClass::Obj->CommunicationsTickHandler())
        return;
    gameData.RemoveFishFromSlots(*_context);

    // LeaveBy is passed over, as points need not be saved for a koi that is gone. The stack is cut
    // down to the main menu before the list is shown, so that the way back does not lead to the
    // details of the released koi.
    RootClass& root = AppClass::Obj->RootInstance();
    root.ResetScreenStack({RootClass::MAIN_MENU});
    root.showScreen(RootClass::FISH_SLOTS);
}

void ScreenFishDetailClass::GiftButtonTriggered()
{
    const PondTuning& limits = GameClass::Obj->PondData();
    if (GameClass::Obj->GameData().FishList().size() == 1)
        return Refuse(Loc::T("You cannot give away your last koi!", "IDS_CANNOT_GIFT_LAST_KOI"));
    // The limit itself is already too many: with a limit of 3, a koi given away twice may go
    // again, and one given away three times may not. The wording depends on the count, so a koi
    // refused after a single gift is told apart from one that has been passed around.
    if (_context->GiftCount() >= limits.maxTimesFishCanBeGifted)
        return Refuse(_context->GiftCount() > 1
                          ? Loc::T("You cannot give away this Koi, it has been given away too many times (and is "
                                   "feeling a bit unloved).",
                                   "IDS_CANNOT_REGIFT_KOI_MANY_TIMES")
                          : Loc::T("You cannot give away this Koi, it was a gift!", "IDS_CANNOT_REGIFT_KOI"));
    // The highest level allowed still passes: with a limit of 5, level 5 can be gifted and level 6
    // is refused. The number goes into the English sentence here and is also handed over
    // separately for the translated one.
    if (const int level = limits.maxLevelFishCanBeGifted; _context->Level() > level)
        return Refuse(Loc::T(fmt::format("Only level {} or lower koi can be gifted!", level),
                             "IDS_GIFTING_MAX_LEVEL_KOI", {level}),
                      Loc::T("Cannot gift this koi", "IDS_GIFTING_MAX_LEVEL_KOI_TITLE"));
    ProceedToGiftKoi();
}

void ScreenFishDetailClass::ProceedToGiftKoi()
{
    // The context is written again because it may not hold this koi, as when the screen fell back
    // on the pond's. It has to be in place before the event goes out.
    GameClass::Obj->GameData().Context = _context;
    LeaveBy(screen_events::SHOW_GIFT_KOI);
}

void ScreenFishDetailClass::ShareButtonTriggered()
{
    // The picture is made from the fish that the showcase is displaying. The screen stays open, so
    // LeaveBy is not involved.
    const std::string name = _context->DisplayDefaultName();
    ShareBarClass::Share(
        {.bitmapData = CreateFishShareBitmapData(_showcase->Fish()),
         .text = Loc::T(fmt::format("I have bred a {} Koi.", name), "IDS_SHARE_KOI_DEFAULT_TEXT", {name})});
}

} // namespace tovan
