#pragma once

#include "lib/utils/Vector2.h"
#include "platform/scene/Sprite.h"
#include "tovan/koi/EffectsClass.h"

namespace tovan {

/// The base of all that swims: a sprite with a place in the pond, a velocity, a heading and timed effects. Lengths are
/// pond units from the pond's centre. A subclass copies the position into the sprite after each move.
class MovingObject : public scene::Sprite {
public:
    /// Where a sticky prey holds on, in the pond.
    virtual lib::Vector2 GetStickablePosition(int /*index*/) const { return _p; }

    lib::Vector2 Position() const { return _p; }
    lib::Vector2 Velocity() const { return _v; }
    /// Units a second.
    double Speed() const { return _speed; }
    void SetSpeed(double speed) { _speed = speed; }
    /// Radians clockwise from the right, not kept within any range.
    double SteerAngle() const { return _steerAngle; }
    virtual void SetSteerAngle(double angle) { _steerAngle = angle; }
    bool IsDead() const { return _dead; }

    EffectsClass& Effects() { return _effects; }
    const EffectsClass& Effects() const { return _effects; }

    /// Whether a sticky prey may attach itself.
    bool allowToStickOn = true;

protected:
    /// Comes first in every frame update. The tick is the game clock in milliseconds.
    void MovingFrameUpdate(int tick) { _effects.CheckEffectExpiry(tick); }

    /// Only prey use it.
    lib::Vector2 _a;
    lib::Vector2 _v;
    lib::Vector2 _p;
    double _speed = 0;
    double _steerAngle = 0;
    bool _dead = false;

private:
    EffectsClass _effects;
};

} // namespace tovan
