#pragma once

#include "lib/controls/EffectEventsTypeClass.h"
#include "platform/scene/Quad.h"
#include "platform/ui/Control.h"

namespace lib {

/// The highlight of the list row that holds it. It rises and fades with the events of the row's `ControlTouchHandler`,
/// and the row has it play out a tap before acting on it.
class EffectListItemFlashClass final : public core::Object {
public:
    explicit EffectListItemFlashClass(scene::Sprite& target);

    void SetAudioGroup(std::string_view group) { _audioGroup = group; }
    void SetFlashEffectColour(scene::Colour colour) { _quad->setColour(colour); }
    void SetEffectFlashUpDuration(double seconds) { _upDuration = seconds; }
    void SetEffectFlashDownDuration(double seconds) { _downDuration = seconds; }
    void SetEffectFlashUpAlpha(double alpha) { _upAlpha = alpha; }
    /// Disabling it fades a highlight that is showing.
    void SetEnabled(bool enabled);

    void PlayTouchBeganEffect();
    /// Dispatches `TRIGGER_TARGET` on the row once the highlight has faded; at once, and silently, when not enabled.
    void PlayTouchTriggeredEffect();
    void Dispose() { dispose(); }

private:
    void FadeOut();
    void TriggerTarget();

    core::Ref<scene::Sprite> _target;
    std::shared_ptr<scene::Quad> _quad;
    std::shared_ptr<ui::Control> _flash;
    std::string _audioGroup;
    double _upDuration = 0.1;
    double _downDuration = 0.2;
    double _upAlpha = 0.3;
    bool _enabled = true;
};

} // namespace lib
