/*
 * Plays a button's press effect and tells the target when to act. With an outline to show, two
 * sets of tweens run side by side, one on the target and one on a temporary outline behind it,
 * while a separate timer fires the trigger. Without a picture or a parent to put it on, the target
 * gets the completed and trigger events at once, in that order, and no started event.
 */
#include "lib/controls/EffectButtonTriggeredClass.h"

#include "lib/controls/EffectOverlay.h"
#include "lib/controls/SoundGroups.h"
#include "platform/scene/Image.h"
#include "platform/scene/Tween.h"

namespace lib {

namespace {

constexpr double DIPPED_ALPHA = 0.3;

// The event is kept as a view and not copied, so it must outlast the delay. The constants passed
// here do.
core::Callback<> Dispatching(scene::DisplayObject& target, std::string_view event)
{
    return {target, [&target, event] { target.dispatch(event); }};
}

} // namespace

void EffectButtonTriggeredClass::SetOutlineEffectTexture(scene::TexturePtr texture)
{
    _outlineTexture = std::move(texture);
    // `MakeOutlinePicture` prefers slices to a plain texture, so slices left in place would hide
    // the new texture.
    _outlineSlices = {};
}

void EffectButtonTriggeredClass::SetOutlineEffectScale9(scene::SlicedTexture slices)
{
    _outlineTexture = nullptr;
    _outlineSlices = std::move(slices);
}

void EffectButtonTriggeredClass::ShowButtonTriggeredEffect()
{
    // Pinned for the whole call, since listeners reached by the dispatches below may let go of the
    // target, which in turn holds this effect.
    const auto target = core::pin(*_target);
    PlaySoundGroup(_audioGroup);
    const ui::View picture = MakeOutlinePicture();
    if (!picture || !target->parent()) {
        target->dispatch(EffectEventsTypeClass::EFFECTS_COMPLETED);
        target->dispatch(EffectEventsTypeClass::TRIGGER_TARGET);
        return;
    }
    SwellOutline(picture);
    DipTarget();
    // The trigger has its own timer and does not wait for the tweens. By default both last 0.3
    // seconds (0.1 down and 0.2 up); a shorter trigger time lets the target act while the effect
    // is still running.
    scene::delayCall(_targetTriggerTime, Dispatching(*target, EffectEventsTypeClass::TRIGGER_TARGET));
    target->dispatch(EffectEventsTypeClass::EFFECTS_STARTED);
}

ui::View EffectButtonTriggeredClass::MakeOutlinePicture() const
{
    if (_outlineSlices)
        return scene::make<scene::SlicedImage>(_outlineSlices);
    return _outlineTexture ? scene::make<scene::Image>(_outlineTexture) : nullptr;
}

void EffectButtonTriggeredClass::SwellOutline(ui::View picture)
{
    const core::Rect bounds = _target->bounds();
    const core::Size size{bounds.width * _scaleModifier.x, bounds.height * _scaleModifier.y};
    const auto outline = MakeEffectOverlay(std::move(picture), size);
    outline->setPivot(ui::alignedOffset(_hAlign, 0, size.width), ui::alignedOffset(_vAlign, 0, size.height));
    outline->setPosition((_useOnlyTargetPosition ? _target->position() : bounds.centre()) + _offset);
    scene::Sprite& parent = *_target->parent();
    // Inserting at the target's own index pushes the target one place up, which leaves the outline
    // just behind it.
    parent.addChildAt(outline, parent.childIndex(*_target));

    // The growth is worked out from the width and added to both sides in units, so that the rim
    // looks even. An outline of 200 by 50 at 1.3 grows by 60 each way to 260 by 110, a vertical
    // scale of 2.2. A height of 0 keeps the scale at 1 and avoids a division by zero.
    const double growth = (_scaleLarge - 1) * size.width;
    scene::tween(*outline, _scaleDownDuration).scale(_scaleSmall).alpha(1).ease(core::Easing::EaseOut);
    scene::tween(*outline, _scaleUpDuration)
        .delay(_scaleDownDuration)
        .scaleX(_scaleLarge)
        .scaleY(size.height > 0 ? 1 + growth / size.height : 1)
        .alpha(0)
        .onComplete({*outline, &ui::Control::dispose});
}

void EffectButtonTriggeredClass::DipTarget()
{
    scene::DisplayObject& target = *_target;
    // Keeps a second tap from starting another effect on top of this one, until the way up is
    // complete.
    target.setTouchable(false);
    const auto down =
        scene::tween(target, _scaleDownDuration).scale(_scaleSmall).alpha(DIPPED_ALPHA).ease(core::Easing::EaseOut);
    // Waits for the way down to end. It returns to scale 1 and alpha 1, whatever the target had
    // before.
    const auto up = scene::tween(target, _scaleUpDuration).delay(_scaleDownDuration).scale(1).alpha(1);
    if (_tweenTargetPosition) {
        // Shifts the position by what the shrinking takes off between pivot and centre. With the
        // pivot at 0, the centre at 100 and a scale of 0.95, the centre would move to 95, so the
        // position moves by 5.
        down.position(target.position() + (target.bounds().centre() - target.position()) * (1 - _scaleSmall));
        up.position(target.position());
    }
    up.onComplete({target, [&target] {
                       target.setTouchable(true);
                       target.dispatch(EffectEventsTypeClass::EFFECTS_COMPLETED);
                   }});
}

} // namespace lib
