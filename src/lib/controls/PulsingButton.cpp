/*
 * Runs an endless pulse by tween and, given an outline and a parent, plays a press effect ahead of
 * a tap. The constructor's listener stops the first `ui::TRIGGERED`, tweens move an overlay and
 * the button, and the end of the button's last tween dispatches the event again under a flag that
 * lets it through. Taps may overlap, so a count of running effects decides when the pulse resumes.
 */
#include "lib/controls/PulsingButton.h"

#include "lib/controls/EffectOverlay.h"
#include "platform/scene/RaisedFlag.h"

namespace lib {

namespace {

constexpr double PULSE_SECONDS = 0.5;
constexpr double PULSE_SCALE = 1.15;
constexpr double SQUEEZE_SECONDS = 0.2;
constexpr core::Point SQUEEZED{0.9, 0.8};
constexpr double SQUEEZED_ALPHA = 0.3;
constexpr double BURST_SECONDS = 0.3;
constexpr core::Point BURST{1.5, 1.6};

} // namespace

PulsingButton::PulsingButton(std::string_view styleName, std::string label) : Button(styleName, std::move(label))
{
    // Registered at construction, ahead of any outside listener, so that stopping propagation
    // keeps the tap from them.
    listen(ui::TRIGGERED, *this, &PulsingButton::OnTriggered);
}

void PulsingButton::SetPulsingEnabled(bool enabled)
{
    _pulsingEnabled = enabled;
    UpdatePulse();
}

void PulsingButton::setEnabled(bool enabled)
{
    // Without this test, a repeated call with the same value would start the pulse afresh.
    if (enabled == isEnabled())
        return;
    Button::setEnabled(enabled);
    UpdatePulse();
}

void PulsingButton::SetOutlineTexture(scene::SlicedTexture slices)
{
    _outlineSlices = std::move(slices);
    if (_outline)
        _outline->setSlices(_outlineSlices);
}

void PulsingButton::SetOutlineColour(scene::Colour colour)
{
    _outlineColour = colour;
    if (_outline)
        _outline->setColour(colour);
}

void PulsingButton::postLayout()
{
    if (!std::exchange(_laidOut, true))
        UpdatePulse();
}

void PulsingButton::onDispose()
{
    setScale(1);
    Button::onDispose();
}

void PulsingButton::UpdatePulse()
{
    if (!_laidOut)
        return;
    if (!isEnabled() || !_pulsingEnabled) {
        // The tween ends after its current pass, and its `onComplete` then sets the scale to 1.
        _pulse.repeat(1);
        return;
    }
    _pulse.cancel();
    _pulse = scene::tween(*this, PULSE_SECONDS)
                 .value(PULSE_SCALE, 1, [this](double scale) { setScale(scale); })
                 .ease(core::Easing::Sine)
                 .repeat(scene::Tween::FOREVER)
                 .reverse()
                 .onComplete({*this, [this] { setScale(1); }});
    if (_pressesPlaying > 0)
        _pulse.setPaused(true);
    else
        setScale(PULSE_SCALE);
}

void PulsingButton::OnTriggered(core::Event& event)
{
    if (_triggeringAgain || !_outlineSlices || !parent())
        return;
    event.stopImmediatePropagation();
    PlayPressEffect();
}

void PulsingButton::PlayPressEffect()
{
    ++_pressesPlaying;
    _pulse.setPaused(true);
    setScale(1);

    const auto picture = scene::make<scene::SlicedImage>(_outlineSlices);
    picture->setColour(_outlineColour);
    _outline = picture;
    // The outline joins the parent, not the button, whose own fading and scaling would otherwise
    // apply to it too.
    const auto outline = parent()->addChild(MakeEffectOverlay(picture, size()));
    outline->alignPivot();
    outline->setPosition(bounds().centre());

    scene::tween(*outline, SQUEEZE_SECONDS).scaleX(SQUEEZED.x).scaleY(SQUEEZED.y).alpha(1);
    scene::tween(*this, SQUEEZE_SECONDS).scaleX(SQUEEZED.x).scaleY(SQUEEZED.y).alpha(SQUEEZED_ALPHA);
    // Waits out the squeeze: the outline is opaque at 0.2 seconds and gone at 0.5, when it is
    // disposed of.
    scene::tween(*outline, BURST_SECONDS)
        .delay(SQUEEZE_SECONDS)
        .scaleX(BURST.x)
        .scaleY(BURST.y)
        .alpha(0)
        .onComplete({*outline, &ui::Control::dispose});
    scene::tween(*this, BURST_SECONDS)
        .delay(SQUEEZE_SECONDS)
        .scale(1)
        .alpha(1)
        .onComplete({*this, &PulsingButton::FinishPressEffect});
}

void PulsingButton::FinishPressEffect()
{
    --_pressesPlaying;
    // An earlier tap may have used up what the button offers.
    if (isEnabled()) {
        const scene::RaisedFlag again(_triggeringAgain);
        dispatch(ui::TRIGGERED);
    }
    // A listener may just have disabled the button or its pulse, so the pulse is cancelled instead
    // of resumed.
    if (!isEnabled() || !_pulsingEnabled)
        _pulse.cancel();
    _pulse.setPaused(_pressesPlaying > 0);
}

} // namespace lib
