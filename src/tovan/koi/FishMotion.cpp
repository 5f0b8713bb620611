/*
 * Moves a koi through the pond and derives its limits from attributes and effects. Both frame
 * updates keep one order: Steer turns the heading, a speed is settled, Move carries the position
 * along the velocity, and the body is animated last. The heading, the speed and the velocity are
 * shared state: SwimAhead sets the last two together from the heading, whereas a gliding koi keeps
 * its direction of travel and only slows.
 */
#include "tovan/koi/FishClass.h"
#include "tovan/koi/Quarry.h"
#include "tovan/model/GeneticsClass.h"

namespace tovan {

namespace {

/// Units a second squared.
constexpr double CRUISE_ACCELERATION = 50;
/// The fraction of its speed that a gliding koi loses in a second.
constexpr double DRAG = 1.2;
/// A stinging plant takes at most this much of the speed in one frame, and leaves this much of the top speed.
constexpr double MAX_STUNG_LOSS = 0.5;
constexpr double MIN_STUNG_PACE = 0.4;
/// Of the top speed, when nobody sets the pace.
constexpr double EASY_PACE = 0.8;

constexpr double ARRIVAL_DISTANCE = 20;
/// The arrival is judged as if the tap had been carried along by this much of the frame's move.
constexpr double TAP_DRIFT = 0.75;

constexpr double MAX_POINTS = Settings::MAX_ATTRIBUTE;

// Linear and not clamped: half of MAX_POINTS gives the midpoint, and more than MAX_POINTS goes
// beyond atMax.
double ByPoints(double points, double atNone, double atMax)
{
    return atNone + (atMax - atNone) / MAX_POINTS * points;
}

} // namespace

void FishClass::FrameUpdate(double seconds, int tick, bool /*fingerDown*/, Target tap, const Quarry* touchedPrey)
{
    Steer(seconds, tick, tap);
    if (tap)
        SwimAhead(SpeedTowardsTap(seconds, IsLunging(tap, touchedPrey)));
    else
        Glide(seconds);
    Move(seconds);

    // At 100 units a second and a frame of 0.02 s, the tap is taken to lie 1.5 units further along
    // the course.
    if (tap && lib::Vector2::Distance(_p, *tap + _v * (seconds * TAP_DRIFT)) < ARRIVAL_DISTANCE)
        Pond().DestroyTap();
    Animate(seconds, tick, false);
    Body().Blink(tick);
}

void FishClass::RemoteFrameUpdate(double seconds, int tick, Target target, bool forceFlow, std::optional<double> speed)
{
    Steer(seconds, tick, target);
    // The argument of value_or is evaluated even when a speed is given, so a koi without genetics
    // throws either way.
    SwimAhead(speed.value_or(EASY_PACE * Record().SpeedStat()));
    Move(seconds);
    Animate(seconds, tick, forceFlow);
}

void FishClass::Steer(double seconds, int tick, Target target)
{
    MovingFrameUpdate(tick);
    // Without a target the koi aims along its velocity and so holds its course. A frame that takes
    // no time leaves the steering untouched.
    if (seconds != 0)
        _steerAngle +=
            seconds * _steering.Update(_steerAngle, target ? *target - _p : _v, _v.length(), EffectiveMaxTurnSpeed());
}

void FishClass::Glide(double seconds)
{
    if (_speed < MIN_SPEED) {
        SwimAhead(MIN_SPEED);
    } else if (_speed > MIN_SPEED) {
        // In 0.02 s a speed of 100 falls to 97.6. The cap keeps a long frame from reversing the
        // velocity.
        _v *= 1 - std::min(1.0, DRAG * seconds);
        _speed = _v.length();
    }
}

double FishClass::SpeedTowardsTap(double seconds, bool lunging) const
{
    const double topSpeed = EffectiveMaxSpeed();
    // The floor can also lift a koi that was slower than it. Lunging has no effect here.
    if (_dragging)
        return std::max(_v.length() * (1 - std::min(MAX_STUNG_LOSS, DRAG * seconds)), MIN_STUNG_PACE * topSpeed);

    const double acceleration = lunging ? EffectiveLungeAcceleration() : CRUISE_ACCELERATION;
    const double limit = lunging ? GeneticsClass::MAX_LUNGE_SPEED : topSpeed;
    // The limit applies at once, so a koi faster than its top speed drops to it in the first frame
    // after a lunge. MIN_SPEED wins over a lower limit.
    return std::max(MIN_SPEED, std::min(_speed + acceleration * seconds, limit));
}

void FishClass::SwimAhead(double speed)
{
    _speed = speed;
    _v = lib::Vector2::FromPolar(speed, _steerAngle);
}

void FishClass::Move(double seconds)
{
    SetPosition(_p + _v * seconds);
}

void FishClass::SetPosition(lib::Vector2 position)
{
    _p = position;
    setPosition(_p.x, _p.y);
    // The head is drawn towards -x, so a heading of 0 needs half a turn.
    setRotation(_steerAngle + lib::Common::PI);
}

void FishClass::Animate(double seconds, int tick, bool forceFlow)
{
    Body().ChooseAnimation(_steering.PendingTurn(), forceFlow);
    Body().Animate(seconds, tick);
}

bool FishClass::IsLunging(Target tap, const Quarry* touchedPrey) const
{
    // The range is measured from the koi to the tap, not to the prey.
    return tap && touchedPrey && !touchedPrey->IsDead() && touchedPrey->IsEdible() &&
           lib::Vector2::Distance(*tap, _p) < EffectiveLungeRange();
}

double FishClass::SpeedPoints() const
{
    const PreyAttributes& effect = Effects().CombinedEffect();
    // The factor comes before the bonus: 4 points, a factor of 1.5 and a bonus of 2 make 8.
    return effect.speed_normal * Record().SpeedAttribute().Value() + effect.speed_normal_add;
}

double FishClass::AgilityPoints() const
{
    const PreyAttributes& effect = Effects().CombinedEffect();
    return effect.turn_rate * Record().AgilityAttribute().Value() + effect.turn_rate_add;
}

double FishClass::EffectiveMaxSpeed() const
{
    return ByPoints(SpeedPoints(), GeneticsClass::MIN_VELOCITY, GeneticsClass::MAX_VELOCITY);
}

double FishClass::EffectiveMaxTurnSpeed() const
{
    // Only this limit is capped at MAX_POINTS; effects can push the others past their maximum.
    return ByPoints(std::min(AgilityPoints(), MAX_POINTS), GeneticsClass::MIN_TURN_SPEED,
                    GeneticsClass::MAX_TURN_SPEED);
}

double FishClass::EffectiveLungeRange() const
{
    return ByPoints(AgilityPoints(), GeneticsClass::MIN_LUNGE_RANGE, GeneticsClass::MAX_LUNGE_RANGE);
}

double FishClass::EffectiveLungeAcceleration() const
{
    return ByPoints(AgilityPoints(), GeneticsClass::MIN_LUNGE_ACCELERATION, GeneticsClass::MAX_LUNGE_ACCELERATION);
}

} // namespace tovan
