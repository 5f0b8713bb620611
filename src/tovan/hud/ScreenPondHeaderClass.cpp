/*
 * Assembles the pond's top bar, fits it to the stage width and slides it in and out. The boxes and
 * the gauge exist from construction, but become children only in initializeHandler, which gives up
 * before adding them if there is no prey icon. The prey hint's parent therefore tells whether the
 * bar was built, and the hint methods do nothing otherwise. Show and Hide both go through
 * SetShown, which also switches the info panel and the gem crafting button.
 */
#include "tovan/hud/ScreenPondHeaderClass.h"

#include "lib/controls/ControlsHelper.h"
#include "platform/scene/Stage.h"
#include "tovan/hud/GemCraftingButtonControllerClass.h"
#include "tovan/hud/InfoPanelControllerClass.h"
#include "tovan/hud/PreyIcon.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/PondLink.h"
#include "tovan/ui/HeaderDragonPointsClass.h"
#include "tovan/ui/ScreenEvents.h"
#include "tovan/ui/Styles.h"

namespace tovan {

namespace {

// Ten units more than HEIGHT, so the whole bar clears the top of the screen.
constexpr double HIDDEN_Y = -60;
constexpr double SLIDE_SECONDS = 1;
constexpr double SHADE_ALPHA = 0.2;
constexpr double LEVEL_GAUGE_SCALE = 0.4643;
constexpr core::Point LEVEL_GAUGE_CENTRE{88, 25};
/// Until there is a koi to show.
constexpr double LEVEL_GAUGE_PLACEHOLDER = 0.48;
constexpr double BOX_TOP = 6, BOX_GAP = 8, RIGHT_MARGIN = 2;

} // namespace

ScreenPondHeaderClass::ScreenPondHeaderClass(ScreenPondClass& pond)
    : _pond(pond),
      _levelGauge(scene::make<LevelGaugeClass>(LEVEL_GAUGE_SCALE, false)),
      _levelGaugeTouches(*_levelGauge),
      _preyHint(scene::make<PreyHintBox>(pond)),
      _dragonPointsBox(scene::make<HeaderDragonPointsClass>()),
      _pearlBox(scene::make<HeaderPremiumCurrencyClass>())
{
    setName("UI");
}

void ScreenPondHeaderClass::initializeHandler()
{
    // Checked before anything is added, so a failure leaves an empty bar and not half of one.
    if (!AnyPreyIcon(PreyIconSet::HeaderHint, 1)) {
        GameClass::HandleError("Could not load any GetHeaderPreyHintTextures for the ScreenPondHeader");
        return;
    }
    const auto shade = scene::make<scene::Quad>(1, HEIGHT, 0x000000);
    shade->setAlpha(SHADE_ALPHA);
    setBackground(shade);
    lib::ControlsHelper::CreateEffectsButton({.style = styles::ICON_BUTTON,
                                              .handler = {_pond, &ScreenPondClass::BackButton_triggeredHandler},
                                              .parent = this,
                                              .icon = art::mainMenuButtonUpTexture,
                                              .downIcon = art::mainMenuButtonDownTexture,
                                              .name = "mainMenuButton"});
    AddLevelGauge();
    addChild(_preyHint);
    addChild(_dragonPointsBox);
    addChild(_pearlBox);
    // The listener below only hears later resizes, so the first layout is done by hand.
    FitCanvas();
    scene::Stage::current().listen(scene::Stage::RESIZE, *this, &ScreenPondHeaderClass::FitCanvas);
    // Comes after AddLevelGauge, whose placeholder value would otherwise replace the koi's level.
    InitialiseGauges();
}

void ScreenPondHeaderClass::AddLevelGauge()
{
    LevelGaugeClass& gauge = *addChild(_levelGauge);
    gauge.setName("levelGauge");
    gauge.setPosition(LEVEL_GAUGE_CENTRE);
    gauge.SetValue(LEVEL_GAUGE_PLACEHOLDER);
    gauge.listen(lib::ControlTouchHandler::TOUCH_BEGAN, *this, [&gauge] { gauge.HighlightBackground(true); });
    gauge.listen(lib::ControlTouchHandler::TOUCH_ENDED, *this, [&gauge] { gauge.HighlightBackground(false); });
    gauge.listen(ui::TRIGGERED, *this, &ScreenPondHeaderClass::OnLevelGaugeTapped);
}

void ScreenPondHeaderClass::FitCanvas()
{
    // Placed from right to left, each box relative to the one before: pearls from the screen's
    // edge, dragon points from the pearls, the hint from the dragon points. The order matters, as
    // each step reads the position just set.
    const double canvasWidth = scene::Stage::current().stageWidth();
    setSize(canvasWidth, HEIGHT);
    _pearlBox->setPosition(canvasWidth - RIGHT_MARGIN - HeaderPremiumCurrencyClass::WIDTH, BOX_TOP);
    _dragonPointsBox->setPosition(_pearlBox->x() - BOX_GAP - HeaderDragonPointsClass::WIDTH, BOX_TOP);
    // Centred unless that brings it near the dragon points.
    const double centred = (canvasWidth - PreyHintBox::WIDTH) / 2;
    // The smaller x wins, so on a narrow canvas the hint moves left and keeps BOX_GAP free before
    // the dragon points.
    _preyHint->setPosition(std::min(centred, _dragonPointsBox->x() - BOX_GAP - PreyHintBox::WIDTH), BOX_TOP);
}

void ScreenPondHeaderClass::InitialiseGauges()
{
    if (const auto koi = GameClass::Obj->Pond().PlayerKoi())
        _levelGauge->Reset(*koi);
}

void ScreenPondHeaderClass::OnLevelGaugeTapped()
{
    // Done before the early return, so that an ignored tap does not leave the gauge lit.
    _levelGauge->HighlightBackground(false);
    const auto koi = GameClass::Obj->Pond().PlayerKoi();
    // The finger may have come down before the bar began to slide away.
    if (!koi || !isTouchable())
        return;
    // Set before the dispatch, so that whoever handles the event finds the koi in Context.
    GameClass::Obj->GameData().Context = koi;
    _pond.dispatch(screen_events::SHOW_FISH_DETAIL);
}

void ScreenPondHeaderClass::UpdatePreyHint(int preyId, int accumulated, int row, bool first, bool visible)
{
    if (HasPreyHint())
        _preyHint->Update(preyId, accumulated, {row, first}, visible);
}

void ScreenPondHeaderClass::ShowGameName()
{
    if (HasPreyHint())
        _preyHint->ShowGameName();
}

void ScreenPondHeaderClass::ChoosePreyHint()
{
    if (HasPreyHint())
        _preyHint->Choose();
}

void ScreenPondHeaderClass::DelayedChoosePreyHint(int delayMs)
{
    if (HasPreyHint())
        _preyHint->ChooseLater(delayMs);
}

void ScreenPondHeaderClass::SetShown(bool shown, bool instant)
{
    // Touch and the companion controls switch at once; only the bar itself takes the second to
    // slide.
    setTouchable(shown);
    _pond.InfoPanelController().setVisible(shown);
    _pond.GemCraftingButtonController().SetUiVisible(shown);

    const double target = shown ? 0 : HIDDEN_Y;
    // A repeated call lets the running slide finish instead of starting its full second again. An
    // instant call, or one for the other direction, goes on to cancel it.
    if (_slide.isActive() && _slideTarget == target && !instant)
        return;
    _slide.cancel();
    _slideTarget = target;
    // A bar already in place needs no tween. One caught halfway, say at -30, starts from there and
    // still takes SLIDE_SECONDS.
    if (instant || y() == target)
        setY(target);
    else
        _slide =
            scene::tween(*this, SLIDE_SECONDS).y(target).ease(shown ? core::Easing::EaseOut : core::Easing::EaseIn);
}

} // namespace tovan
