/*
 * Lights up a list row while it is touched and delays its action until the light has faded. The
 * start and the abandoned end of a touch arrive as events, but a completed tap does not: the row
 * has to call `PlayTouchTriggeredEffect` for it. One overlay is reused for every touch, and it is
 * a child of the row only while it shows.
 */
#include "lib/controls/EffectListItemFlashClass.h"

#include "lib/controls/ControlTouchHandler.h"
#include "lib/controls/EffectOverlay.h"
#include "lib/controls/SoundGroups.h"
#include "platform/scene/Tween.h"

namespace lib {

namespace {

constexpr scene::Colour FLASH_COLOUR = 0x00FFFF;

} // namespace

EffectListItemFlashClass::EffectListItemFlashClass(scene::Sprite& target)
    : _target(target), _quad(scene::make<scene::Quad>(1, 1, FLASH_COLOUR)), _flash(MakeEffectOverlay(_quad, {}))
{
    target.listen(ControlTouchHandler::TOUCH_BEGAN, *this, &EffectListItemFlashClass::PlayTouchBeganEffect);
    target.listen(ControlTouchHandler::TOUCH_ENDED, *this, [this] {
        if (_enabled)
            FadeOut();
    });
}

void EffectListItemFlashClass::SetEnabled(bool enabled)
{
    _enabled = enabled;
    // A row turned into one without a highlight would otherwise keep the one it had, since the end of the touch no
    // longer takes it away.
    if (!enabled)
        FadeOut();
}

void EffectListItemFlashClass::PlayTouchBeganEffect()
{
    if (!_enabled)
        return;
    // A fade left from the last touch would otherwise finish during this one and remove the
    // highlight.
    scene::cancelTweens(*_flash);
    // Measured at each touch, because the row's size may have changed since the last one.
    _flash->setSize(_target->width(), _target->height());
    _flash->setAlpha(0);
    _target->addChild(_flash);
    scene::tween(*_flash, _upDuration).alpha(_upAlpha).ease(core::Easing::EaseOut);
}

void EffectListItemFlashClass::PlayTouchTriggeredEffect()
{
    if (!_enabled)
        return TriggerTarget();
    PlaySoundGroup(_audioGroup);
    FadeOut();
    // The delay equals the length of the fade, so the row acts as the highlight goes out.
    scene::delayCall(_downDuration, {*this, &EffectListItemFlashClass::TriggerTarget});
}

void EffectListItemFlashClass::FadeOut()
{
    // Without a parent the highlight is not showing, so there is nothing to fade or remove.
    if (!_flash->parent())
        return;
    scene::cancelTweens(*_flash);
    scene::tween(*_flash, _downDuration).alpha(0).onComplete({*_flash, &ui::Control::removeFromParent});
}

void EffectListItemFlashClass::TriggerTarget()
{
    // The call may come after the delay, by which time the row can be gone.
    if (_target)
        _target->dispatch(EffectEventsTypeClass::TRIGGER_TARGET);
}

} // namespace lib
