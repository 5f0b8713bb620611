/*
 * Connects the gem button with the koi whose gems are being counted. `SetCurrentFish` listens to
 * that koi, each prey event sends a ball flying to the button, and the landing makes the button
 * pulse. A tap opens the crafting sheet and ends the pulsing. Two separate flags decide whether
 * the button is visible, and either can hide it.
 */
#include "tovan/hud/GemCraftingButtonControllerClass.h"

#include "lib/audio/AudioClass.h"
#include "platform/scene/Stage.h"
#include "tovan/hud/PopupUnlockLevelClass.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/model/GeneticsClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/PondLink.h"

namespace tovan {

namespace {

constexpr double BALL_FLIGHT_SECONDS = 1;

} // namespace

GemCraftingButtonControllerClass::GemCraftingButtonControllerClass(ScreenPondClass& pond)
    : _pond(pond), _button(scene::make<CornerButton>(art::gemButtonTexture, "gemButton"))
{
    _button->setVisible(false);
    Place();
    _button->listen(ui::TRIGGERED, *this, &GemCraftingButtonControllerClass::GemButtonTriggered);
    scene::Stage::current().listen(scene::Stage::RESIZE, *this, &GemCraftingButtonControllerClass::Place);
    // The pond may have its koi already.
    if (const PlayerFishClass* koi = pond.Fish())
        SetCurrentFish(koi->Genetics());
}

void GemCraftingButtonControllerClass::Place()
{
    // The button's position is its centre, so it sits 12 + 33 = 45 in from both edges: at 755, 555
    // on a canvas of 800 by 600.
    constexpr double INSET = CornerButton::MARGIN + CornerButton::SIZE / 2;
    const core::Size canvas = scene::Stage::current().stageSize();
    _button->setPosition(canvas.width - INSET, canvas.height - INSET);
}

void GemCraftingButtonControllerClass::SetCurrentFish(const std::shared_ptr<GeneticsClass>& koi)
{
    // Returning here for the same koi keeps a pulse under way and avoids listening twice.
    if (!koi || _koi == koi.get())
        return;
    _button->StopPulsing();
    // Otherwise prey eaten by the former koi would still send balls.
    if (_koi)
        _koi->Gems().unlisten(*this);
    _koi = koi;
    koi->Gems().listen(GemProgressDataClass::PREY_EATEN, *this, &GemCraftingButtonControllerClass::SendEnergyBall);
}

void GemCraftingButtonControllerClass::SetGameplayVisible(bool visible)
{
    _gameplayVisible = visible;
    _button->setVisible(_gameplayVisible && _uiVisible);
}

void GemCraftingButtonControllerClass::SetUiVisible(bool visible)
{
    _uiVisible = visible;
    _button->setVisible(_gameplayVisible && _uiVisible);
}

void GemCraftingButtonControllerClass::GemButtonTriggered()
{
    // Without a player's koi there are no gems to show, and the tap does nothing.
    const auto koi = GameClass::Obj->Pond().PlayerKoi();
    if (!koi)
        return;
    const auto sheet = scene::make<PopupUnlockLevelClass>(koi->PortalLevel(), koi->Gems());
    _pond.GemButtonTriggered();
    sheet->Show();
    GameClass::Obj->Audio().Play("Qor_UI_Gem");
    _button->StopPulsing();
}

void GemCraftingButtonControllerClass::PulsateGemCraftingButton(int repeatCount)
{
    _button->Pulse(repeatCount, CornerButton::SECONDS_BETWEEN_REMINDERS);
}

void GemCraftingButtonControllerClass::SendEnergyBall()
{
    const lib::Vector2 koi = _pond.GetFishPosition();
    const auto ball = _pond.addChild(art::energyBallTexture.Image());
    ball->setName("energyBall");
    ball->setTouchable(false);
    ball->alignPivot();
    // The koi's place is in the environment's coordinates, but the ball is a child of the pond, so
    // it has to be converted.
    ball->setPosition(_pond.Environment().transformTo(&_pond).apply(core::Point{koi.x, koi.y}));

    const auto land = [this, &image = *ball] {
        image.dispose();
        // The last prey's ball lands just as the call to craft begins, and must not end it.
        if (!_button->PulsesWithoutEnd())
            PulsateGemCraftingButton();
    };
    // Each axis has its own tween, so that y can be eased differently from x. Both last equally
    // long, so one completion callback is enough. The target is read at the start, and a resize
    // during the flight does not redirect the ball.
    scene::tween(*ball, BALL_FLIGHT_SECONDS).y(_button->y()).ease(core::Easing::EaseIn);
    scene::tween(*ball, BALL_FLIGHT_SECONDS).x(_button->x()).onComplete({*this, land});
}

} // namespace tovan
