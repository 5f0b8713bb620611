/*
 * Runs a modal pop-up from its building through its fade in and fade out to its removal. `Show`
 * puts it on the pop-up stack, pauses the game and starts the entrance; `Hide` only silences it
 * and starts the exit, whose last tween calls `HidePopup` to take it off the stack. `_closing`
 * marks the time between those two, and the stack itself tells whether the pop-up is shown. The
 * tweens of both animations sit in `_animation`, so starting either one cancels the other, and a
 * pop-up can be shown again while it fades out.
 */
#include "tovan/ui/PopupBaseClass.h"

#include "lib/controls/ControlsHelper.h"
#include "lib/services/analytics/AnalyticsServiceClass.h"
#include "platform/core/ClassName.h"
#include "platform/host/Device.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Kit.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"
#include "tovan/ui/Art.h"
#include "tovan/ui/BackgroundCausticsImageClass.h"
#include "tovan/ui/HeaderPremiumCurrencyClass.h"
#include "tovan/ui/Styles.h"

namespace tovan {

namespace {

using core::Easing;
using lib::ControlsHelper;

// Seconds.
constexpr double FADE_IN = 0.4, TITLE_IN = 0.3, BUTTONS_IN = 0.3, BUTTON_STAGGER = 0.1;
constexpr double FADE_OUT = 0.3, TITLE_OUT = 0.25;
// One delay for each place on `_buttonList`, which is why the list holds four at most.
constexpr std::array BUTTON_OUT_DELAYS{0.0333, 0.1333, 0.2333, 0.26667};

// Of the canvas's height.
constexpr double TITLE_ABOVE_CENTRE = 0.3111, TITLE_DROP = 0.041667;

/// Above a button's own listener, so that not even a press effect under way gets through.
constexpr int SILENCING_PRIORITY = 1000;

} // namespace

PopupBaseClass::PopupBaseClass()
{
    const core::Size canvas = scene::Stage::current().stageSize();
    setSize(canvas.width, canvas.height);
    scene::Stage::current().listen(scene::Stage::RESIZE, *this, &PopupBaseClass::invalidate);
}

// Building

void PopupBaseClass::initialize()
{
    InitialiseBackgroundSkin();
    _backgroundCaustics = addChild(MakeBackgroundCaustics());
    InitialiseTitleLabel();
    InitialiseTitleLayout();
    InitialisePearlsHeader();
    InitialiseCloseButton();
}

void PopupBaseClass::InitialiseBackgroundSkin()
{
    _background = addChild(MakeBlueBackground());
    _background->setAlpha(0.95);
}

void PopupBaseClass::InitialiseTitleLabel()
{
    _title = ControlsHelper::CreateLabel({}, styles::BIG_WHITE_CENTER_LABEL, this);
    _subtitle = ControlsHelper::CreateLabel({}, styles::BODY_WHITE_CENTER_LABEL, this);
    _subtitle->setVisible(false);
    // `width()` is the canvas width taken in the constructor, so a centred title keeps at least 12
    // free on either side.
    for (const auto& label : {_title, _subtitle})
        label->setMaxWidth(width() - 24);
}

void PopupBaseClass::InitialiseTitleLayout()
{
    _title->setAnchors({.horizontalCentre = 0, .verticalCentre = ui::share(-TITLE_ABOVE_CENTRE)});
    _subtitle->setAnchors({.top = ui::from(*_title, 4), .horizontalCentre = 0});
}

void PopupBaseClass::InitialisePearlsHeader()
{
    if (_showPearls)
        _pearlBox = addChild(scene::make<HeaderPremiumCurrencyClass>());
}

void PopupBaseClass::InitialiseCloseButton()
{
    if (_showCloseButton)
        _closeButton = ControlsHelper::CreateEffectsButton({.style = styles::ICON_BUTTON,
                                                            .handler = {*this, &PopupBaseClass::CloseButtonHandler},
                                                            .parent = this,
                                                            .icon = art::closeButtonUpTexture,
                                                            .downIcon = art::closeButtonDownTexture,
                                                            .name = "closeButton"});
}

std::shared_ptr<ui::Button> PopupBaseClass::CreatePopupButton(std::string label, core::Callback<> handler, double x,
                                                              double y, double width, double height)
{
    const auto button = ControlsHelper::CreateEffectsButton({.label = std::move(label),
                                                             .style = styles::LARGE_BUTTON,
                                                             .handler = {*this, std::move(handler)},
                                                             .parent = this});
    ControlsHelper::PositionDisplayObject(*button, {x, y, true, width, height});
    return button;
}

void PopupBaseClass::layoutChildren()
{
    // The content keeps the width it was built for. What belongs to the edges follows a resized window.
    const double canvasWidth = scene::Stage::current().stageWidth();
    // In the pop-up's own coordinates, centred on its content: built 400 wide and shown in a
    // window of 500, it gets a canvas from -50 to 450.
    const core::Rect canvas{(width() - canvasWidth) / 2, 0, canvasWidth, height()};
    // Checked because an override of `InitialiseBackgroundSkin` may leave it null, whereas
    // `initialize` itself makes the caustics.
    if (_background)
        ui::stretchOver(*_background, canvas);
    ui::stretchOver(*_backgroundCaustics, canvas);
    if (_closeButton)
        _closeButton->setPosition(canvas.x, 0);
    if (_pearlBox)
        _pearlBox->setPosition(canvas.right() - _pearlBox->width() - 2, 6);
    LayoutGroup::layoutChildren();
}

// Showing and hiding

void PopupBaseClass::Show()
{
    if (auto* analytics = GameClass::Obj->Analytics())
        analytics->TrackView("Tovan::" + core::className(typeid(*this)));
    // Drops the listeners that `SilenceControls` added, so a pop-up that was fading out takes taps
    // again.
    _closing.reset();
    setTouchable(true);
    ShowPopup();
    AnimateShowScreen();
}

void PopupBaseClass::ShowPopup()
{
    // A pop-up called back during its fade is still on the stack, and must not be added or start
    // listening for keys twice.
    if (IsShown())
        return;
    ui::Kit::current().popUps().add(core::pin(*this));
    GameClass::Obj->SetPaused(true);
    _backgroundCaustics->StartAnimation();
    host::Device::current().listen(host::Device::KEY_DOWN, *this, &PopupBaseClass::HearKey, ui::POP_UP_KEY_PRIORITY);
}

void PopupBaseClass::Hide(bool dispose)
{
    if (IsClosing() || !IsShown())
        return;
    // Made before `SilenceControls`, which registers its listeners in this object's name. From
    // here on `IsClosing` is true and a second `Hide` does nothing.
    _closing = std::make_unique<core::Object>();
    setTouchable(false);
    // Turning touch off stops new taps only. A button whose press effect is still playing could
    // trigger later, and that is caught here.
    SilenceControls(*this);
    AnimateHideScreen(dispose);
}

void PopupBaseClass::HidePopup(bool dispose)
{
    if (!IsShown())
        return;
    // The stack may hold the last reference, so without this pin the removal below could destroy
    // the pop-up in the middle of the method.
    const auto keepAlive = core::pin(*this);
    _backgroundCaustics->StopAnimation();
    host::Device::current().unlisten(host::Device::KEY_DOWN, *this, &PopupBaseClass::HearKey);
    ui::Kit::current().popUps().remove(*this);
    if (dispose)
        Object::dispose();
    // Counted after the removal, so this pop-up is left out. The game stays paused while another
    // pop-up is shown or a screen other than the pond is active.
    if (PopupCount() == 0 && AppClass::Obj->RootInstance().activeScreenID() == RootClass::POND)
        GameClass::Obj->SetPaused(false);
}

bool PopupBaseClass::IsShown() const
{
    return ui::Kit::current().popUps().contains(*this);
}

int PopupBaseClass::PopupCount()
{
    return static_cast<int>(std::ranges::count_if(ui::Kit::current().popUps().shown(), [](const auto& popUp) {
        return dynamic_cast<const PopupBaseClass*>(popUp.get()) != nullptr;
    }));
}

void PopupBaseClass::HearKey(host::KeyEvent& event)
{
    if (event.key != host::Key::Back)
        return;
    // Comes before the test for closing, so the back key is used up during the fade as well.
    event.preventDefault();
    if (!IsClosing())
        OnKeyDown();
}

void PopupBaseClass::OnKeyDown()
{
    if (_showCloseButton)
        Hide();
}

void PopupBaseClass::SilenceControls(scene::Sprite& sprite)
{
    // Only sprites that already listen need silencing. The high priority runs this listener first,
    // and stopping the event there keeps it from the button's own handler.
    if (sprite.hasListener(ui::TRIGGERED))
        sprite.listen(
            ui::TRIGGERED, *_closing, [](core::Event& event) { event.stopImmediatePropagation(); }, SILENCING_PRIORITY);
    for (const auto& child : sprite.children())
        if (auto* inner = dynamic_cast<scene::Sprite*>(child.get()))
            SilenceControls(*inner);
}

// Animations

void PopupBaseClass::AnimateShowScreen()
{
    StopAnimation();
    // Lays everything out now, because the tweens below read the title's resting place and the
    // widths of the buttons.
    validate();
    setAlpha(0);
    Animate(*this, 0, FADE_IN).alpha(1).ease(Easing::EaseIn);
    for (const auto& label : VisibleTitles()) {
        label->setAlpha(0);
        Animate(*label, FADE_IN, TITLE_IN).alpha(1).ease(Easing::EaseIn);
        // The title drops into place: at a height of 600 it starts about 25 higher. `invalidate`
        // then hands it back to its anchors.
        Animate(*label, FADE_IN, TITLE_IN)
            .value(label->y() - TITLE_DROP * height(), label->y(), [title = label.get()](double y) { title->setY(y); })
            .onComplete({*this, &PopupBaseClass::invalidate});
    }
    AnimateInButtons();
    AnimateInUIComponents(FADE_IN, TITLE_IN);
}

void PopupBaseClass::AnimateInButtons()
{
    for (std::size_t index = 0; index < _buttonList.size(); ++index) {
        ui::Button& button = *_buttonList[index];
        const double wait = BUTTON_STAGGER * static_cast<double>(index);
        button.setAlpha(0);
        button.setX(WingX(index));
        // A later start is made up for by a shorter slide, so the buttons arrive together: the
        // first runs from 0.7 to 1.0 seconds, the third from 0.9 to 1.0.
        Animate(button, FADE_IN + TITLE_IN + wait, BUTTONS_IN - wait).alpha(1).x(width() / 2).ease(Easing::EaseOut);
    }
}

void PopupBaseClass::AnimateHideScreen(bool dispose)
{
    StopAnimation();
    for (const auto& label : VisibleTitles())
        Animate(*label, 0, TITLE_OUT).alpha(0);
    AnimateOutButtons();
    // Ends after 0.55 seconds. Since the removal hangs on this tween, cancelling it in
    // `StopAnimation` keeps the pop-up on the stack.
    Animate(*this, TITLE_OUT, FADE_OUT).alpha(0).onComplete({*this, [this, dispose] { HidePopup(dispose); }});
    AnimateOutUIComponents(FADE_OUT, TITLE_OUT);
}

void PopupBaseClass::AnimateOutButtons()
{
    for (std::size_t index = 0; index < _buttonList.size(); ++index) {
        // `at` throws for a fifth button instead of reading past the delays.
        const double wait = BUTTON_OUT_DELAYS.at(index);
        Animate(*_buttonList[index], wait, TITLE_OUT - wait).alpha(0).x(WingX(index)).ease(Easing::EaseOut);
    }
}

scene::Tween PopupBaseClass::Animate(scene::DisplayObject& target, double delay, double seconds)
{
    // The fourth button's exit comes out as 0.25 - 0.26667 seconds, so a negative length is raised
    // to zero.
    return _animation.emplace_back(scene::tween(target, std::max(seconds, 0.0)).delay(delay));
}

void PopupBaseClass::StopAnimation()
{
    for (const scene::Tween& tween : std::exchange(_animation, {}))
        tween.cancel();
}

std::vector<std::shared_ptr<ui::Label>> PopupBaseClass::VisibleTitles() const
{
    std::vector labels{_title, _subtitle};
    // A hidden subtitle is left out, and so is a label that an override of `InitialiseTitleLabel`
    // did not make.
    std::erase_if(labels, [](const auto& label) { return !label || !label->isVisible(); });
    return labels;
}

double PopupBaseClass::WingX(std::size_t index) const
{
    // Buttons are placed by their centre, so one that is 200 wide waits at -100, just past the
    // left edge. Those with an odd index wait at the right.
    const double half = _buttonList[index]->width() / 2;
    return index % 2 == 0 ? -half : width() + half;
}

} // namespace tovan
