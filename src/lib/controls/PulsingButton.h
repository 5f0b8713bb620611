#pragma once

#include "platform/scene/SlicedImage.h"
#include "platform/scene/Tween.h"
#include "platform/ui/Button.h"

namespace lib {

/// A button that pulses about its pivot, while it is enabled, to draw the eye. If the theme gives it an outline, a tap
/// plays a press effect of half a second before `ui::TRIGGERED` reaches any listener.
class PulsingButton final : public ui::Button {
public:
    explicit PulsingButton(std::string_view styleName = {}, std::string label = {});

    bool PulsingEnabled() const { return _pulsingEnabled; }
    /// On starts the pulse afresh; off lets the current pass run out. Enabling and disabling do the same.
    void SetPulsingEnabled(bool enabled);
    void setEnabled(bool enabled) override;
    bool scalesForEffect() const override { return true; }

    /// Empty for none.
    void SetOutlineTexture(scene::SlicedTexture slices);
    void SetOutlineColour(scene::Colour colour);

private:
    void postLayout() override;
    void onDispose() override;
    void UpdatePulse();
    void OnTriggered(core::Event& event);
    void PlayPressEffect();
    void FinishPressEffect();

    scene::Tween _pulse;
    scene::SlicedTexture _outlineSlices;
    scene::Colour _outlineColour = scene::WHITE;
    /// That of the latest press, while it shows.
    core::Ref<scene::SlicedImage> _outline;
    int _pressesPlaying = 0;
    bool _pulsingEnabled = true;
    bool _laidOut = false;
    bool _triggeringAgain = false;
};

} // namespace lib
