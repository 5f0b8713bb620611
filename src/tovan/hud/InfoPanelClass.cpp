/*
 * Lays out a notification panel and carries out its moves and taps. Rolling and shifting use
 * separate tweens, because a panel may change slot while it rolls. Taps are held while
 * `_touchableNow` is off, and `EndMove` turns it on again when neither tween is active, which
 * delivers a held tap. Delivery runs the kind's action and then has the controller remove the
 * panel.
 */
#include "tovan/hud/InfoPanelClass.h"

#include "lib/controls/ControlsHelper.h"
#include "tovan/hud/CornerButton.h"
#include "tovan/hud/InfoPanelControllerClass.h"
#include "tovan/ui/Styles.h"

namespace tovan {

namespace {

using core::Easing;
using lib::ControlsHelper;

// 65, so neighbouring panels overlap by 7; slot 2 lies at y = -130.
constexpr double SLOT_HEIGHT = InfoPanelClass::PANEL_HEIGHT - 7;
constexpr core::Size BACKGROUND_SIZE{223, 75};
constexpr double ICON_SIZE = 50;
constexpr core::Point ICON_CENTRE{34, 35};
constexpr core::Point ARROW_CENTRE{201, 35};
constexpr double TEXT_LEFT = 61;

// Seconds.
constexpr double PEEK_FADE_TIME = 1.5, FADE_AWAY_TIME = 0.3;

} // namespace

InfoPanelClass::InfoPanelClass(InfoPanelControllerClass& controller, Face face)
    : _controller(controller), _face(std::move(face))
{
    listen(ui::TRIGGERED, *this, &InfoPanelClass::TouchTriggeredHandler);
}

void InfoPanelClass::initialize()
{
    setSize(PANEL_WIDTH, PANEL_HEIGHT);
    addChild(art::taskExtendedBackgroundTexture.Image())->setSize(BACKGROUND_SIZE.width, BACKGROUND_SIZE.height);

    const auto icon = ControlsHelper::CreateImage(PanelIconTexture(), this);
    ResizePanelIconImage(*icon);
    ui::centreAt(*icon, ICON_CENTRE);
    if (ShowGotoSymbol())
        ui::centreAt(*addChild(art::taskArrowTexture.Image()), ARROW_CENTRE);

    // The text ends at 190 when there is an arrow, and at 208 without one.
    const double textRight = ShowGotoSymbol() ? 26 : 8;
    ControlsHelper::CreateLabel(PanelTitleText(), styles::INFO_PANEL_TITLE_LABEL, this)
        ->setAnchors({.left = TEXT_LEFT, .right = textRight, .top = 15});
    ControlsHelper::CreateLabel(PanelDescriptionText(), styles::INFO_PANEL_DESCRIPTION_LABEL, this)
        ->setAnchors({.left = TEXT_LEFT, .right = textRight, .top = 37});
}

void InfoPanelClass::ResizePanelIconImage(scene::Image& icon)
{
    // Only shrinks: an icon of 100 by 80 is scaled by 0.5, while one of 40 by 30 stays as it is
    // because 50 is the least divisor.
    icon.setScale(ICON_SIZE / std::max({ICON_SIZE, icon.width(), icon.height()}));
}

// Taps

void InfoPanelClass::TouchTriggeredHandler()
{
    _tapHeld = !_touchableNow;
    if (_tapHeld)
        return;
    // The removal drops the controller's hold on the panel and may dispose of it, so it is pinned
    // until this method returns.
    const auto keepAlive = core::pin(*this);
    DelayedTouchHandler();
    _controller->RemoveInfoPanel(*this);
}

void InfoPanelClass::SetTouchableNow(bool touchable)
{
    // The flag has to be set first, or the handler would hold the tap once more.
    _touchableNow = touchable;
    if (touchable && _tapHeld)
        TouchTriggeredHandler();
}

// Moves

void InfoPanelClass::Peek(core::Callback<> onDone)
{
    Halt();
    setPosition(0, 0);
    setAlpha(0);
    // A delay set from outside serves one peek and then falls back to 30 steps, which is 4.5
    // seconds.
    const double stay = STEP * std::exchange(_hideDelay, PANEL_HIDE_DELAY);
    _roll = scene::tween(*this, PEEK_FADE_TIME).alpha(1).ease(Easing::EaseIn);
    _roll.onComplete({*this, [this, stay, onDone = std::move(onDone)] { RollIn(stay, onDone); }});
}

void InfoPanelClass::Unroll(int slot, double delay, core::Callback<> onDone)
{
    const auto show = [this](double share) { ShowUnrolled(share, CornerButton::SIZE - PANEL_WIDTH); };
    const auto finish = [this, onDone = std::move(onDone)] {
        setClipRect({});
        EndMove(onDone);
    };
    Halt();
    // Must follow `Halt`, which makes the panel touchable.
    SetTouchableNow(false);
    setY(-SLOT_HEIGHT * slot);
    // Applied at once, so that the panel is not seen lying open during the delay.
    show(0);
    _roll = scene::tween(*this, UNROLL_TIME).value(0, 1, show).ease(Easing::EaseOutBack).delay(delay);
    _roll.onComplete({*this, finish});
}

void InfoPanelClass::RollIn(double delay, core::Callback<> onDone)
{
    const auto show = [this](double share) { ShowUnrolled(share, -PANEL_WIDTH); };
    // The panel leaves its parent before `EndMove`, so a tap delivered there makes the controller
    // dispose of it instead of fading it out.
    const auto finish = [this, onDone = std::move(onDone)] {
        removeFromParent();
        setClipRect({});
        EndMove(onDone);
    };
    _roll.cancel();
    _roll = scene::tween(*this, ROLL_IN_TIME).value(1, 0, show).ease(Easing::EaseInBack).delay(delay);
    // Taps are held from the start of the roll, not from this call, so a peeking panel still
    // reacts while it stays.
    _roll.onStart({*this, [this] { SetTouchableNow(false); }}).onComplete({*this, finish});
}

void InfoPanelClass::ShiftTo(int slot, double delay)
{
    SetTouchableNow(false);
    _shift.cancel();
    _shift = scene::tween(*this, SHIFT_TIME).y(-SLOT_HEIGHT * slot).ease(Easing::EaseOutBack).delay(delay);
    _shift.onComplete({*this, [this] { EndMove({}); }});
}

void InfoPanelClass::FadeAway()
{
    scene::cancelTweens(*this);
    setTouchable(false);
    _touchHandler.Dispose();
    scene::tween(*this, FADE_AWAY_TIME).alpha(0).ease(Easing::EaseOut).onComplete({*this, &InfoPanelClass::dispose});
}

void InfoPanelClass::Halt()
{
    scene::cancelTweens(*this);
    setClipRect({});
    _tapHeld = false;
    _touchableNow = true;
}

void InfoPanelClass::ShowUnrolled(double share, double rolledUpX)
{
    // The clip keeps the right-hand part while the panel slides. Half unrolled from -150, it is at
    // x = -75 and shows its right 108.
    setClipRect(core::Rect{PANEL_WIDTH * (1 - share), 0, PANEL_WIDTH * share, PANEL_HEIGHT});
    setX(rolledUpX * (1 - share));
    setAlpha(share);
}

void InfoPanelClass::EndMove(const core::Callback<>& onDone)
{
    // When a roll and a shift overlap, the first to finish leaves taps held for the other.
    if (!_roll.isActive() && !_shift.isActive())
        SetTouchableNow(true);
    onDone();
}

} // namespace tovan
