#pragma once

#include "lib/utils/Vector2.h"
#include "platform/scene/FrameAnimation.h"

namespace tovan {

class Quarry;
class ScreenPondClass;

/// Turns touches on the water into a target for the player's koi: the tap marker, which follows a held finger and sits
/// on a touched prey. One of the pond's parts.
class PondSteering final : public core::Object {
public:
    explicit PondSteering(ScreenPondClass& pond) : _pond(pond) {}

    void TouchEventHandler(const scene::TouchEvent& event);
    void CreateTap();
    void DestroyTap();
    void SendKoiTo(const scene::DisplayObject& object);
    /// Also forgets the finger and the prey.
    void Reset();

    // For the frame loop: the first before the creatures move, the second after.
    void FollowFinger();
    void FollowPrey();

    /// Where the marker is, while it is shown.
    std::optional<lib::Vector2> Target() const;
    bool IsFingerDown() const { return _fingerDown; }
    const Quarry* TouchedPrey() const { return _touchedPrey.get(); }

private:
    void OnTouch(const scene::Touch& touch);
    bool IsMarkerShown() const { return _marker && _marker->parent(); }
    lib::Vector2 TouchInWorld() const;
    void MoveMarker(lib::Vector2 point);

    ScreenPondClass& _pond;
    /// On the stage.
    core::Point _lastTouch;
    bool _fingerDown = false;
    core::Ref<Quarry> _touchedPrey;
    /// Made once, and out of the water while there is no target.
    std::shared_ptr<scene::FrameAnimation> _marker;
};

} // namespace tovan
