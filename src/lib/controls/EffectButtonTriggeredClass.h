#pragma once

#include "lib/controls/EffectEventsTypeClass.h"
#include "platform/scene/SlicedImage.h"
#include "platform/ui/Placement.h"

namespace lib {

/// The press effect of the control that holds it: a sound and, once the theme has given it an outline, a dip of the
/// target while the outline swells and fades behind it. Its events tell the target when to act.
class EffectButtonTriggeredClass final : public core::Object {
public:
    explicit EffectButtonTriggeredClass(scene::DisplayObject& target) : _target(target) {}

    void SetAudioGroup(std::string_view group) { _audioGroup = group; }
    // Either replaces the other. Without a texture there is no outline, and the target acts at once.
    void SetOutlineEffectTexture(scene::TexturePtr texture);
    void SetOutlineEffectScale9(scene::SlicedTexture slices);

    // Seconds.
    void SetEffectScaleDownDuration(double seconds) { _scaleDownDuration = seconds; }
    void SetEffectScaleUpDuration(double seconds) { _scaleUpDuration = seconds; }
    void SetTargetTriggerTime(double seconds) { _targetTriggerTime = seconds; }

    /// The scale at the bottom of the dip.
    void SetEffectScaleSmall(double scale) { _scaleSmall = scale; }
    /// How much wider the outline gets. It gets higher by as many units.
    void SetEffectScaleLarge(double scale) { _scaleLarge = scale; }
    // Where the outline's pivot sits.
    void SetEffectHAlign(ui::Align align) { _hAlign = align; }
    void SetEffectVAlign(ui::Align align) { _vAlign = align; }
    void SetEffectOffsetX(double offset) { _offset.x = offset; }
    void SetEffectOffsetY(double offset) { _offset.y = offset; }
    // The outline's size as a multiple of the target's.
    void SetEffectScaleModifierX(double factor) { _scaleModifier.x = factor; }
    void SetEffectScaleModifierY(double factor) { _scaleModifier.y = factor; }
    /// Moves the target so that it shrinks about its centre, wherever its pivot is.
    void SetTweenTargetPosition(bool tween) { _tweenTargetPosition = tween; }
    /// Puts the outline at the target's position in place of its centre.
    void SetUseOnlyTargetPosition(bool only) { _useOnlyTargetPosition = only; }

    void ShowButtonTriggeredEffect();
    void Dispose() { dispose(); }

private:
    ui::View MakeOutlinePicture() const;
    void SwellOutline(ui::View picture);
    void DipTarget();

    core::Ref<scene::DisplayObject> _target;
    std::string _audioGroup;
    scene::TexturePtr _outlineTexture;
    scene::SlicedTexture _outlineSlices;
    double _scaleDownDuration = 0.1;
    double _scaleUpDuration = 0.2;
    double _targetTriggerTime = 0.3;
    double _scaleSmall = 0.95;
    double _scaleLarge = 1.3;
    ui::Align _hAlign = ui::Align::Centre;
    ui::Align _vAlign = ui::Align::Centre;
    core::Point _offset;
    core::Point _scaleModifier{1, 1};
    bool _tweenTargetPosition = false;
    bool _useOnlyTargetPosition = false;
};

} // namespace lib
