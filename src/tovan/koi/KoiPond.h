#pragma once

#include "platform/core/Object.h"
#include "tovan/koi/Obstacles.h"

namespace scene {
class Sprite;
}

namespace tovan {

class FishClass;
class MovingObject;

/// All that a koi asks of the pond around it and tells it. The pond screen owns the one that leads to it. Koi ask in
/// every frame, so no answer may allocate.
class KoiPond : public core::Object {
public:
    /// The world container, whose units are the pond's.
    virtual scene::Sprite& Environment() const = 0;
    /// The radius beyond which a koi is turned back.
    virtual double WorldMoveLimit() const = 0;
    // Each list is good until the next call.
    virtual std::span<const Obstacle> StingingPlants() = 0;
    virtual std::span<const Obstacle> HidingPlants() = 0;
    virtual bool IsMating() const = 0;
    /// Null during the first-play intro.
    virtual const FishClass* PlayerKoi() const = 0;
    /// Whether the camera sees any of the box around that centre.
    virtual bool IsInView(lib::Vector2 centre, core::Size size) const = 0;

    /// The koi has reached the tap marker.
    virtual void DestroyTap() = 0;
    /// The koi is being stung in this frame.
    virtual void DisplayDamageFrame() = 0;
    /// Every sticky prey on the host lets go.
    virtual void DetachStickyPrey(MovingObject& host) = 0;
};

} // namespace tovan
