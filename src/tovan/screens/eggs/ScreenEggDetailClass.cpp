/*
 * Runs the panel for one egg, whose record the constructor takes from the game data's `Context`.
 * The egg and its diagram are added first, then the countdown and the buttons, and only then does
 * the frame handler start, as it uses all of them. While the seconds left are zero or more, frames
 * refresh the bar, the countdown and the price; the first negative count turns the screen to its
 * ready state for good. Both ways of hatching end in `TidyUpAndGoToPond`, which hands the record
 * on to the pond's hatchery, while a release deletes the egg and reports completion.
 */
#include "tovan/screens/eggs/ScreenEggDetailClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "lib/utils/Times.h"
#include "tovan/hud/InfoPanels.h"
#include "tovan/koi/PartnerFishClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/PondBreeding.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/screens/eggs/PossibleOffspringsDiagramClass.h"
#include "tovan/screens/shop/GameShopClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/ScreenEvents.h"
#include "tovan/ui/Styles.h"

#include <fmt/format.h>

namespace tovan {

using lib::ControlsHelper;
using lib::Loc;

namespace {

constexpr double DETAIL_PROGRESS_BAR_HEIGHT = 14;
constexpr double DETAIL_GLOW_SIZE = 150;

// As shares of the content's width or height.
constexpr double MARGIN = 0.2;
constexpr double STATUS_MIDDLE = 0.043;
constexpr double COUNTDOWN_TOP = 0.105;
constexpr double EGG_MIDDLE = 0.22;
constexpr double DIAGRAM_MIDDLE = 0.52;
constexpr double DETAIL_BUTTON_HEIGHT = 0.12;
constexpr double HATCH_MIDDLE = 0.8;
constexpr double RELEASE_MIDDLE = 0.92;
constexpr double HATCH_KOI_BOTTOM = 0.875;
constexpr double HATCH_KOI_LABEL_GAP = 0.01;

// A centre anchor counts from the middle of the content, while the shares above count from its
// top, so half is taken off: 0.22 becomes -0.28, which is 28% of the height above the middle.
ui::Offset MiddleAt(double shareOfHeight)
{
    return ui::share(shareOfHeight - 0.5);
}

// Each anchor is a distance from its own edge, so the height follows from top and bottom together.
// For a middle of 0.8 they are 0.74 and 0.14, which leaves 0.12 for the button.
ui::Anchors WideButtonAt(double middle)
{
    return {.left = ui::share(MARGIN),
            .right = ui::share(MARGIN),
            .top = ui::share(middle - DETAIL_BUTTON_HEIGHT / 2),
            .bottom = ui::share(1 - middle - DETAIL_BUTTON_HEIGHT / 2)};
}

/// Tells the player why not.
bool CanHatchNow()
{
    // A partner whose mating has been triggered does not stand in the way. When a waiting partner
    // and another egg both do, only the partner is named.
    const PondBreeding& breeding = ScreenPondClass::Obj->Breeding();
    std::string refusal;
    if (breeding.PartnerFish() && !breeding.PartnerFish()->MatingTriggered())
        refusal = Loc::T("Cannot hatch while a potential mate is in the pond.", "IDS_CANNOT_HATCH_KOI_MATING");
    else if (breeding.hatchery.Egg())
        refusal = Loc::T("Cannot hatch while another egg is in the pond.", "IDS_CANNOT_HATCH_ANOTHER_EGG");
    else
        return true;
    GameClass::ShowAlertOk(refusal, Loc::T("Cannot hatch Koi now!", "IDS_CANNOT_HATCH_KOI_TITLE"),
                           lib::AlertType::ALERT_STOP);
    return false;
}

} // namespace

// `std::get` throws if `Context` holds another type, so whoever opens this screen must store the
// egg's record there first, as the egg list does before it dispatches its event. From here on the
// screen works with its own shared pointer, and later changes to `Context` do not affect it.
ScreenEggDetailClass::ScreenEggDetailClass()
    : _record(std::get<std::shared_ptr<EggDataClass>>(GameClass::Obj->GameData().Context))
{
    _headerTitle = Loc::T("Egg", "IDS_EGG_DETAIL_HEADER");
    _enableBackgroundCaustics = true;
    _showPearls = true;
}

void ScreenEggDetailClass::initializeHandler()
{
    ScreenBasePanelClass::initializeHandler();
    // On false the countdown, bar and buttons are still null. Returning before `listen` keeps the
    // frame handler from using them, and `ClearEggNotification` from looking into a state that is
    // gone.
    if (!AddEggAndOffspring())
        return;
    AddCountdown();
    AddButtons();
    ClearEggNotification();
    listen(ENTER_FRAME, *this, &ScreenEggDetailClass::EnterFrameHandler);
    // Fills in the countdown and price at once, without waiting for the first frame. An egg that
    // is already due goes straight to its ready state.
    EnterFrameHandler();
}

void ScreenEggDetailClass::AddCountdown()
{
    const ui::Offset margin = ui::share(MARGIN);
    _status = ControlsHelper::CreateLabel(Loc::T("This egg will hatch in", "IDS_EGG_DETAIL_HATCHING"),
                                          styles::LARGE_HEADING_LABEL, content());
    _status->setAnchors({.left = 12, .right = 12, .verticalCentre = MiddleAt(STATUS_MIDDLE)});
    // Stays empty until the frame handler writes the time. The bar hangs 4 below this label, so
    // the label has to exist first.
    _countdown = ControlsHelper::CreateLabel({}, styles::BODY_WHITE_CENTER_LABEL, content());
    _countdown->setAnchors({.left = margin, .right = margin, .top = ui::share(COUNTDOWN_TOP)});
    _progress = ControlsHelper::CreateProgressBar({.style = styles::FISH_STATS_PROGRESS_BAR, .parent = content()});
    _progress->setHeight(DETAIL_PROGRESS_BAR_HEIGHT);
    _progress->setAnchors({.left = margin, .right = margin, .top = ui::from(*_countdown, 4)});
}

bool ScreenEggDetailClass::AddEggAndOffspring()
{
    // The glow and the egg share this parent, so one pair of anchors places both. The glow is
    // added first and thus lies behind the egg.
    const auto nest = content().addChild(scene::make<ui::Control>());
    nest->setAnchors({.horizontalCentre = 0, .verticalCentre = MiddleAt(EGG_MIDDLE)});
    ControlsHelper::PositionDisplayObject(
        *ControlsHelper::CreateImage(AssetManagerClass::Obj->getTexture("glow"), nest),
        {.centrePivot = true, .width = DETAIL_GLOW_SIZE, .height = DETAIL_GLOW_SIZE});
    _egg = nest->addChild(scene::make<EggClass>(_record, EggClass::EGG_MODE_INCUBATING, EggClass::EGG_SIZE_BIG));

    const auto diagram =
        PossibleOffspringsDiagramClass::Make(_record->SVR_triggerFishData(), _record->SVR_partnerData());
    if (!diagram)
        return false;
    content().addChild(diagram)->setAnchors({.horizontalCentre = 0, .verticalCentre = MiddleAt(DIAGRAM_MIDDLE)});
    return true;
}

void ScreenEggDetailClass::AddButtons()
{
    using Self = ScreenEggDetailClass;
    // Has no label yet, as the price comes from `ShowPrice`. The round button and its label
    // further down take over this place when the egg is ready, and stay hidden until then.
    _hatchNowButton = ControlsHelper::CreateButton({.style = styles::LARGE_BUTTON,
                                                    .handler = {*this, &Self::BuyHatchNowButtonTriggered},
                                                    .parent = content(),
                                                    .icon = art::premiumCurrencyIconTexture,
                                                    .iconPosition = ui::IconPosition::Right});
    _hatchNowButton->setAnchors(WideButtonAt(HATCH_MIDDLE));
    ControlsHelper::CreateButton({.label = Loc::T("Release Egg", "IDS_EGG_DETAIL_RELEASE_EGG"),
                                  .style = styles::LARGE_BUTTON,
                                  .handler = {*this, &Self::ReleaseEggButtonTriggered},
                                  .parent = content()})
        ->setAnchors(WideButtonAt(RELEASE_MIDDLE));

    _hatchKoiButton = ControlsHelper::CreateButton({.style = styles::ICON_BUTTON,
                                                    .handler = {*this, &Self::HatchReadyKoiButtonTriggered},
                                                    .parent = content(),
                                                    .icon = art::playButtonUpTexture,
                                                    .downIcon = art::playButtonDownTexture,
                                                    .name = "hatchKoiButton"});
    // The bottom anchor counts from the lower edge: 1 - 0.875 puts the button's foot 12.5% of the
    // height above it. The label is anchored to the button, and so is made after it.
    _hatchKoiButton->setAnchors({.right = ui::share(MARGIN), .bottom = ui::share(1 - HATCH_KOI_BOTTOM)});
    _hatchKoiLabel = ControlsHelper::CreateLabel(Loc::T("Hatch Koi", "IDS_EGG_DETAIL_HATCH_KOI"),
                                                 styles::FISH_SLOTS_FISH_NAME_LABEL, content());
    _hatchKoiLabel->setAnchors({.right = ui::from(*_hatchKoiButton, ui::share(HATCH_KOI_LABEL_GAP)),
                                .verticalCentre = ui::from(*_hatchKoiButton)});
    _hatchKoiButton->setVisible(false);
    _hatchKoiLabel->setVisible(false);
}

void ScreenEggDetailClass::EnterFrameHandler()
{
    // Comes before the test for readiness, so that the egg keeps getting its updates after the
    // countdown has ended.
    _egg->FrameUpdate();
    if (_eggReady)
        return;
    const int seconds = _record->ClientSecondsRemainingUntilHatch();
    // Zero still counts as incubating; only a negative count makes the egg ready.
    if (seconds < 0) {
        ShowReady();
        return;
    }
    _progress->setValue(_record->PercentageOfIncubationComplete());
    // The countdown and the price follow the whole seconds left.
    if (std::exchange(_secondsShown, seconds) != seconds) {
        // One is added because zero is still a second to wait: the text goes from 2 to 1 and then
        // to the ready state, without showing 0. `_secondsShown` starts at -1, which no count that
        // gets this far can equal, so the first pass always writes the text and the price.
        _countdown->setText(lib::Common::DelayToFullString(seconds + 1));
        ShowPrice();
    }
}

// Without a price the button is hidden, and nothing in this class shows it again. The space at the
// end of the label keeps the number off the currency icon to its right.
void ScreenEggDetailClass::ShowPrice()
{
    // A price that is missing is reported, and so is asked for only once.
    if (!_hatchNowButton->isVisible())
        return;
    const std::optional<int> price = _record->HatchNowCost();
    _hatchNowButton->setVisible(price.has_value());
    if (price)
        _hatchNowButton->setLabel(
            fmt::format("{} {} ", Loc::T("Hatch now for", "IDS_EGG_DETAIL_HATCH_NOW_FOR"), *price));
}

// Runs once, since `_eggReady` makes the frame handler return early from then on. It only swaps
// the controls; the egg stays in the nest until the player acts.
void ScreenEggDetailClass::ShowReady()
{
    _eggReady = true;
    _status->setText(Loc::T("This egg is ready to hatch", "IDS_EGG_DETAILS_EGG_READY"));
    _countdown->setVisible(false);
    _progress->setVisible(false);
    _hatchNowButton->setVisible(false);
    _hatchKoiButton->setVisible(true);
    _hatchKoiLabel->setVisible(true);
}

void ScreenEggDetailClass::BuyHatchNowButtonTriggered()
{
    // The order matters: the purchase is not even tried while the pond cannot take the egg. Any
    // outcome but `Bought` leaves the egg and the screen as they are.
    if (CanHatchNow() && GameShopClass::BuyHatchNow(*_record) == PurchaseOutcome::Bought)
        TidyUpAndGoToPond();
}

void ScreenEggDetailClass::HatchReadyKoiButtonTriggered()
{
    GameDataClass& data = GameClass::Obj->GameData();
    if (!CanHatchNow())
        return;
    // Without a free slot the player is offered one and the tap ends here, before any action is
    // recorded. The egg stays ready, and the button can be tapped again.
    if (!data.HasFreeSlot()) {
        GameShopClass::AskBuyFishSlot();
        return;
    }
    data.CurrentSession()->AddAction(SessionAction::Hatch{_record->Egid()});
    // The hatch has to be in the session before this call. The egg leaves the nest only if the
    // handler returns true.
    if (GameClass::Obj->CommunicationsTickHandler())
        TidyUpAndGoToPond();
}

void ScreenEggDetailClass::TidyUpAndGoToPond()
{
    // The nest gives up the egg, but `_record` still holds it, so its id can be read and the
    // record passed to the hatchery below. The event goes out last, when nest and hatchery are
    // both up to date for whoever handles it.
    GameClass::Obj->GameData().Eggs().DeleteEgg(_record->Egid());
    ClearEggNotification();
    ScreenPondClass::Obj->Breeding().hatchery.SetEggToHatch(_record);
    dispatch(screen_events::SHOW_POND);
}

// Only asks. The egg is untouched unless the player answers yes, which leads to
// `YesReleaseEggButtonHandler`.
void ScreenEggDetailClass::ReleaseEggButtonTriggered()
{
    GameClass::ShowAlertYesNo(
        Loc::T("This egg will be permanently removed. Do you want to release egg?", "IDS_CONFIRM_RELEASE_EGG_MESSAGE"),
        {}, lib::AlertType::ALERT_WARNING, {*this, &ScreenEggDetailClass::YesReleaseEggButtonHandler});
}

void ScreenEggDetailClass::YesReleaseEggButtonHandler()
{
    GameDataClass& data = GameClass::Obj->GameData();
    data.CurrentSession()->AddAction(SessionAction::ReleaseEgg{_record->Egid()});
    data.Eggs().DeleteEgg(_record->Egid());
    ClearEggNotification();
    dispatch(ui::COMPLETE);
}

// Compares ids, so that a panel about another egg is left alone. It runs when the screen opens and
// again when the egg goes, which also removes a panel that turned up in between.
void ScreenEggDetailClass::ClearEggNotification()
{
    InfoPanelControllerClass& panels = ScreenPondClass::Obj->InfoPanelController();
    const auto panel = panels.GetFirstInfoPanelOfType<InfoPanelEggReadyClass>();
    if (panel && panel->ReadyEggId() == _record->Egid())
        panels.RemoveInfoPanel(*panel);
}

} // namespace tovan
