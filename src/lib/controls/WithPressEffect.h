#pragma once

#include "lib/controls/EffectButtonTriggeredClass.h"
#include "platform/scene/RaisedFlag.h"
#include "platform/ui/Button.h"
#include "platform/ui/Kit.h"

namespace lib {

/// A button that holds its `ui::TRIGGERED` back from every other listener, plays its press effect, and dispatches the
/// event again when the effect says so.
template <std::derived_from<ui::Button> Base>
class WithPressEffect : public Base {
public:
    template <class... Args>
    explicit WithPressEffect(Args&&... args) : Base(std::forward<Args>(args)...), _effect(*this)
    {
        this->listen(ui::TRIGGERED, *this, &WithPressEffect::ButtonTriggeredHandler);
        this->listen(EffectEventsTypeClass::EFFECTS_COMPLETED, *this, &WithPressEffect::EffectsCompletedHandler);
        this->listen(EffectEventsTypeClass::TRIGGER_TARGET, *this, &WithPressEffect::TriggerTargetHandler);
    }

    EffectButtonTriggeredClass& EffectButtonTriggered() { return _effect; }

    /// Public so that a row can pass a tap of its own on to its button.
    virtual void ButtonTriggeredHandler(core::Event& event)
    {
        if (_effectPlaying || _triggeringAgain)
            return;
        event.stopImmediatePropagation();
        _effectPlaying = true;
        _effect.ShowButtonTriggeredEffect();
    }

protected:
    virtual void EffectsCompletedHandler() { _effectPlaying = false; }

    virtual void TriggerTargetHandler()
    {
        // A pop-up that has come up during the effect takes the taps now, and the player has not seen what lies
        // beneath it: the button would act on a state it was not pressed in.
        if (ui::Kit::current().popUps().covers(*this))
            return;
        const scene::RaisedFlag again(_triggeringAgain);
        this->dispatch(ui::TRIGGERED);
    }

private:
    EffectButtonTriggeredClass _effect;
    bool _effectPlaying = false;
    bool _triggeringAgain = false;
};

} // namespace lib
