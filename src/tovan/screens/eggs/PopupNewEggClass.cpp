/*
 * Presents a new egg and lets the player keep it in the egg list, hatch it now or release it. The
 * pop-up is shown only if reading the egg's parents left the game state intact. While it is open,
 * each frame updates the egg and, when the seconds change, the hatch button. Whichever way the egg
 * is settled, it stops being the new egg before the pop-up hides, and a message left on the way
 * rises afterwards.
 */
#include "tovan/screens/eggs/PopupNewEggClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/locale/Loc.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/PondBreeding.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/pond/TextRiser.h"
#include "tovan/screens/eggs/PossibleOffspringsDiagramClass.h"
#include "tovan/screens/shop/GameShopClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/ScreenEvents.h"

#include <fmt/format.h>

namespace tovan {

namespace {

using lib::AlertType;
using lib::Loc;

// Of the canvas's height.
constexpr double TITLE_ABOVE_CENTRE = 0.4;
constexpr double EGG_Y = 0.2;
constexpr double DIAGRAM_Y = 0.45;
constexpr double FIRST_BUTTON_Y = 0.7;
constexpr double BUTTON_HEIGHT = 0.1124;

constexpr double BUTTON_WIDTH = 260;
/// For an egg of scale 1.
constexpr double GLOW_SIZE = 1.2 * 140;

Nest& Eggs()
{
    return GameClass::Obj->GameData().Eggs();
}

/// The egg is no longer new, and leaves the water.
void TakeEggFromPond()
{
    // For keeping and releasing. Hatching clears the new egg too, but leaves it in the water.
    Eggs().SetNewEgg(nullptr);
    ScreenPondClass::Obj->Breeding().hatchery.RemoveEgg();
}

std::string ListFullTitle()
{
    return Loc::T("STOP", "IDS_EGG_LIST_FULL_GOTO_LIST_TITLE");
}

} // namespace

std::shared_ptr<PopupNewEggClass> PopupNewEggClass::Offer()
{
    // Taken before the pop-up is made, since making it reads the parents. After a wipe the
    // unfinished pop-up is dropped without being shown.
    const WipeWatch intact = GameClass::Obj->GameData().WatchWipes();
    auto popup = scene::make<PopupNewEggClass>(Key{});
    if (!intact)
        return nullptr;
    popup->Show();
    return popup;
}

// Shares ownership of the egg, so the handlers can still read it after the nest has let go of it.
PopupNewEggClass::PopupNewEggClass(Key) : _eggData(Eggs().NewEgg())
{
    _showPearls = true;
    // The player has to settle the egg with one of the three buttons.
    _showCloseButton = false;
}

void PopupNewEggClass::initialize()
{
    PopupBaseClass::initialize();
    _title->setText(Loc::T("Congratulations!\nYou have a new egg.", "IDS_NEW_EGG_TITLE"));
    // After a wipe there is no hatch button, so the frame handler, which writes to it, must not be
    // registered.
    if (!InitialiseEgg())
        return;
    InitialiseButtons();
    // The hatch button is made with an empty label; this fills it before the first frame.
    EnterFrameHandler();
    listen(ENTER_FRAME, *this, &PopupNewEggClass::EnterFrameHandler);
}

void PopupNewEggClass::InitialiseTitleLayout()
{
    // A negative share lifts the title above the centre: on a canvas 800 high, by 320.
    _title->setAnchors({.horizontalCentre = 0, .verticalCentre = ui::share(-TITLE_ABOVE_CENTRE)});
}

bool PopupNewEggClass::InitialiseEgg()
{
    _picture = addChild(scene::make<scene::Sprite>());
    // The sprite's origin lies on the canvas's vertical axis, so its children are centred at x 0.
    _picture->setX(width() / 2);
    // Added before the egg so that it lies behind it, but sized after it, because the size follows
    // the egg's scale: at scale 1.5, 168 becomes 252.
    const auto glow = lib::ControlsHelper::CreateImage(AssetManagerClass::Obj->getTexture("glow"), _picture);
    _egg = _picture->addChild(scene::make<EggClass>(_eggData, EggClass::EGG_MODE_INCUBATING, EggClass::EGG_SIZE_BIG));
    _egg->setY(EGG_Y * height());
    const double glowSize = GLOW_SIZE * _egg->scaleX();
    lib::ControlsHelper::PositionDisplayObject(*glow, {0, _egg->y(), true, glowSize, glowSize});
    const auto diagram =
        PossibleOffspringsDiagramClass::Make(_eggData->SVR_triggerFishData(), _eggData->SVR_partnerData());
    if (!diagram)
        return false;
    _picture->addChild(diagram)->setY(DIAGRAM_Y * height());
    return true;
}

void PopupNewEggClass::InitialiseButtons()
{
    const auto add = [this](std::string label, void (PopupNewEggClass::*handler)()) {
        // The buttons made so far set the place of the next, so the order of the calls is the
        // order down the screen: 0.7, 0.8124 and 0.9248 of the height.
        const double y = FIRST_BUTTON_Y + BUTTON_HEIGHT * static_cast<double>(_buttonList.size());
        return _buttonList.emplace_back(CreatePopupButton(std::move(label), {*this, handler}, width() / 2, y * height(),
                                                          BUTTON_WIDTH, BUTTON_HEIGHT * height()));
    };
    add(Loc::T("Add to Egg list", "IDS_NEW_EGG_ADD_TO_EGG_LIST_BUTTON"), &PopupNewEggClass::AddToEggListButtonHandler);
    _hatchButton = add({}, &PopupNewEggClass::HatchNowButtonHandler);
    add(Loc::T("Release Egg", "IDS_NEW_EGG_RELEASE_EGG_BUTTON"), &PopupNewEggClass::ReleaseEggButtonHandler);

    _hatchButton->setIcons({.up = art::premiumCurrencyIconTexture.Image()});
    _hatchButton->setIconPosition(ui::IconPosition::Right);
}

void PopupNewEggClass::EnterFrameHandler()
{
    _egg->FrameUpdate();
    const int seconds = _eggData->ClientSecondsRemainingUntilHatch();
    // Stores the new seconds while comparing them with the old. `_secondsShown` starts empty,
    // which equals no number, so the first call always goes on to the label.
    if (_eggReady || std::exchange(_secondsShown, seconds) == seconds)
        return;
    // Latches: after this the label is final and the button shows no price. At 0 seconds the egg
    // still has to be paid for.
    _eggReady = seconds < 0;
    if (_eggReady) {
        _hatchButton->setLabel(Loc::T("Hatch now", "IDS_EGG_DETAIL_HATCH_NOW") + " ");
        _hatchButton->setIcons({});
    } else if (const auto price = _eggData->HatchCost(seconds)) {
        _hatchButton->setLabel(fmt::format("{} {} ", Loc::T("Hatch now for", "IDS_EGG_DETAIL_HATCH_NOW_FOR"), *price));
    }
}

void PopupNewEggClass::AddToEggListButtonHandler()
{
    // The pop-up stays open, so the player may still hatch or release the egg.
    if (Eggs().IsFull()) {
        GameClass::ShowAlertOk(
            Loc::T("You have no more slots in the egg list", "IDS_NEW_EGG_NO_MORE_EGG_SLOTS_MESSAGE"), ListFullTitle(),
            AlertType::ALERT_STOP);
        return;
    }
    Eggs().AddEggToList(_eggData);
    TakeEggFromPond();
    // Asked again because this egg may have taken the last slot. The question then replaces the
    // rising message, and both answers hide the pop-up.
    if (Eggs().IsFull()) {
        GameClass::ShowAlertYesNo(
            Loc::T(
                "Your egg has been added to the egg list. Your egg list is now full. You will not be able to add more "
                "eggs until you hatch or release some. Do you want to go to the egg list now?",
                "IDS_EGG_LIST_FULL_GOTO_LIST_MESSAGE"),
            ListFullTitle(), AlertType::ALERT_INFO, {*this, &PopupNewEggClass::GotoEggListButtonHandler},
            {*this, &PopupNewEggClass::GotoPondButtonHandler});
        return;
    }
    _risingMessage = Loc::T("Your egg has been added to the egg list.", "IDS_NEW_EGG_ADDED_TO_LIST_MESSAGE");
    Hide();
}

void PopupNewEggClass::GotoEggListButtonHandler()
{
    Hide();
    ScreenPondClass::Obj->dispatch(screen_events::SHOW_EGGS);
}

void PopupNewEggClass::HatchNowButtonHandler()
{
    GameDataClass& data = GameClass::Obj->GameData();
    // Comes before any action or purchase, so nothing is sent or paid for while there is no room
    // for the fish.
    if (!data.HasFreeSlot())
        return GameShopClass::AskBuyFishSlot();
    if (_eggReady) {
        // A ready egg hatches without a purchase. If the tick handler returns false, neither the
        // nest nor the pop-up is touched.
        data.CurrentSession()->AddAction(SessionAction::Hatch{_eggData->Egid()});
        if (!GameClass::Obj->CommunicationsTickHandler())
            return;
    } else if (GameShopClass::BuyHatchNow(*_eggData) != PurchaseOutcome::Bought) {
        // Without a completed purchase the egg stays new and the pop-up stays open.
        return;
    }
    // It lies on in the pond until the server's answer hatches it.
    Eggs().SetNewEgg(nullptr);
    Hide();
}

void PopupNewEggClass::ReleaseEggButtonHandler()
{
    // Nothing is removed yet; that waits for the answer yes.
    GameClass::ShowAlertYesNo(Loc::T("This egg will be permanently removed. Do you want to release egg?",
                                     "IDS_NEW_EGG_CONFIRM_RELEASE_EGG_MESSAGE"),
                              {}, AlertType::ALERT_WARNING, {*this, &PopupNewEggClass::YesReleaseEggButtonHandler});
}

void PopupNewEggClass::YesReleaseEggButtonHandler()
{
    GameClass::Obj->GameData().CurrentSession()->AddAction(SessionAction::ReleaseEgg{_eggData->Egid()});
    TakeEggFromPond();
    _risingMessage = Loc::T("Your egg has been released.", "IDS_NEW_EGG_EGG_RELEASED_MESSAGE");
    Hide();
}

void PopupNewEggClass::AnimateInUIComponents(double backgroundSeconds, double titleSeconds)
{
    _picture->setAlpha(0);
    scene::tween(*_picture, titleSeconds).delay(backgroundSeconds).alpha(1).ease(core::Easing::EaseIn);
    // By then the pop-up hides the camera's jump.
    scene::delayCall(backgroundSeconds, {*this, [] { ScreenPondClass::Obj->Breeding().DestoryMatingWheel(); }});
}

void PopupNewEggClass::AnimateOutUIComponents(double /*backgroundSeconds*/, double titleSeconds)
{
    // The pop-up may be hidden while it is still fading in, and two tweens would then compete for
    // the same alpha.
    scene::cancelTweens(*_picture);
    scene::tween(*_picture, titleSeconds).alpha(0).ease(core::Easing::EaseIn);
}

void PopupNewEggClass::HidePopup(bool dispose)
{
    // Hiding may release the last owner, yet `_risingMessage` is read after it. The message is
    // empty when the egg is being hatched.
    const auto keepAlive = core::pin(*this);
    PopupBaseClass::HidePopup(dispose);
    if (!_risingMessage.empty())
        TextRiser::Show(_risingMessage);
    GameClass::Obj->CheckCanAskForPlayerFeedback();
}

} // namespace tovan
