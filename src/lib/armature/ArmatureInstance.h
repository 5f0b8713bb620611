#pragma once

#include "lib/armature/IArmatureAssetSource.h"
#include "platform/armature/Armature.h"
#include "platform/armature/WorldClock.h"

namespace lib {

/// One armature in use, made from its name and owned by whoever shows it. `DestroyArmature`, or disposing it, sends the
/// armature back to the pool; using the instance after that throws. An instance that is merely dropped takes its
/// armature off the screen and away with it.
class ArmatureInstance final : public core::Object {
public:
    struct Options {
        /// Starts at once and repeats without end.
        std::string_view animation = {};
        /// Is told the name of the animation that completed.
        core::Callback<const std::string&> onComplete = {};
        /// Is told the frame's label.
        core::Callback<const std::string&> onFrameEvent = {};
        /// Null for the default clock.
        armature::WorldClock* clock = nullptr;
    };

    /// Null until the asset store has set itself.
    static IArmatureAssetSource* ArmatureAssetSource();
    /// The source sets null again before it goes. Any change empties the pool, which holds the former source's
    /// textures.
    static void SetArmatureAssetSource(IArmatureAssetSource* source);

    /// Without a parent the armature is in no clock either. Throws when its assets are missing or damaged.
    ArmatureInstance(std::string name, scene::Sprite* parent, const Options& options);
    explicit ArmatureInstance(std::string name, scene::Sprite* parent = nullptr);
    ~ArmatureInstance() override;

    void DestroyArmature() { dispose(); }

    /// A negative index means on top. Without a container this does nothing.
    void AddToParent(scene::Sprite* container, int index = -1, armature::WorldClock* clock = nullptr);
    void AddToWorldClock(armature::WorldClock* clock = nullptr);
    /// Also stops the animation, leaves the clock, resets position and scale, and drops undelivered events.
    void RemoveFromParent();

    scene::DisplayObject& Display() const { return *Held().display(); }
    /// Null when there is none of that name.
    armature::Bone* GetBone(std::string_view name) const { return Held().bone(name); }

    void SetPosition(double x, double y) { Display().setPosition(x, y); }
    void SetScale(double scaleX, double scaleY) { Display().setScale(scaleX, scaleY); }
    double ScaleX() const { return Display().scaleX(); }
    void SetScaleX(double scale) { Display().setScaleX(scale); }
    double ScaleY() const { return Display().scaleY(); }
    void SetScaleY(double scale) { Display().setScaleY(scale); }
    double Alpha() const { return Display().alpha(); }
    void SetAlpha(double alpha) { Display().setAlpha(alpha); }

    /// A loop count of 0 repeats without end.
    void PlayAnimationByName(std::string_view name, int loopCount = 0) { Held().play(name, loopCount); }
    /// Resumes; before any animation was named, starts the armature's own.
    void PlayCurrentAnimation() { Held().resume(); }
    void StopCurrentAnimation() { Held().stop(); }
    bool IsCurrentAnimationPlaying() const { return Held().isPlaying(); }

    // Of the animation most recently started; these throw before the first. Times are in seconds.

    const std::string& CurrentAnimationName() const { return State().name(); }
    double CurrentAnimationDuration() const { return State().totalTime(); }
    double CurrentAnimationElapsedTime() const { return State().currentTime(); }
    double CurrentAnimationTimeScale() const { return State().timeScale(); }
    void SetCurrentAnimationTimeScale(double scale) { State().setTimeScale(scale); }

private:
    void onDispose() override;
    void Forward(std::string_view eventType, const core::Callback<const std::string&>& callback);
    void LeaveClock();
    armature::Armature& Held() const;
    armature::AnimationState& State() const;

    std::string _name;
    /// Null once destroyed.
    std::shared_ptr<armature::Armature> _armature;
    core::Ref<armature::WorldClock> _clock;
};

} // namespace lib
