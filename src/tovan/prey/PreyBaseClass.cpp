/*
 * Runs one prey from the roll of its attributes to its death. In FrameUpdate the alarm is settled
 * first, from the offset to the koi; then the velocity is turned, accelerated and capped by that
 * alarm, and last the position moves. FrameUpdate does not work out that offset: the caller must
 * have VectorFromFishToPrey recalculate it beforehand, or the prey judges by an old one. The koi's
 * position behind it is one value shared by all prey.
 */
#include "tovan/prey/PreyBaseClass.h"

#include "platform/core/Random.h"
#include "tovan/pond/PondViewportClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/pond/ThreeLayerPlant.h"

namespace tovan {
namespace {

using lib::Vector2;

constexpr double INDIVIDUAL_VARIATION = 0.1;
constexpr double ALARMED_TURN_COOLDOWN_SECONDS = 0.1;
/// A speed cap below this stops a prey.
constexpr double STANDSTILL = 0.0001;

// A new prey appears between these distances from the camera's centre, in screens along each axis.
constexpr double SPAWN_NEAREST = 0.6;
constexpr double SPAWN_FARTHEST = 1.5;
/// With the camera far beyond the rim, no such place would ever lie inside the pond.
constexpr int SPAWN_ATTEMPTS = 1000;

} // namespace

PreyBaseClass::PreyBaseClass(ScreenPondClass& pond, const PreyKind& kind)
    : _pond(pond),
      _type(kind.id),
      _foodPoints(kind.xp),
      _energyPoints(kind.energy),
      _steering(kind),
      _inedible(std::make_shared<PreyAttributes>(PreyAttributes{.edible = 0}))
{
    // Each number gets its own draw, so a distance of 200 becomes 180 to 220 whatever the speed
    // becomes. The edible value is copied unchanged.
    _attributes.RawAttributes = {.distance_detect = RandomiseAttribute(kind.distanceDetect),
                                 .distance_fatal = RandomiseAttribute(kind.distanceFatal),
                                 .speed_normal = RandomiseAttribute(kind.speedNormal),
                                 .speed_fast = RandomiseAttribute(kind.speedFast),
                                 .speed_fastest = RandomiseAttribute(kind.speedFastest),
                                 .acceleration = RandomiseAttribute(kind.acceleration),
                                 .turn_cooldown = RandomiseAttribute(kind.turnCooldown),
                                 .turn_rate = RandomiseAttribute(kind.turnRate),
                                 .edible = kind.edible};
    _cachedFishPosition = pond.GetFishPosition();
}

double PreyBaseClass::RandomiseAttribute(double value)
{
    return value * core::random().between(1 - INDIVIDUAL_VARIATION, 1 + INDIVIDUAL_VARIATION);
}

void PreyBaseClass::ShowArmature(std::string name, const lib::ArmatureInstance::Options& options)
{
    _armature.emplace(std::move(name), this, options);
}

void PreyBaseClass::InitialBehavior(double sightAngle)
{
    // A kind that detects at no distance gets no sight, so UpdateStatus here never takes it out of
    // NORMAL. The sight must exist before SetVelocity, which turns it to the first heading.
    if (_attributes.distance_detect() > 0)
        _sight.emplace(_attributes.distance_detect(), sightAngle);
    SetVelocity(core::random().between(0.6, 0.9) * _attributes.speed_normal());
    // Follows SetVelocity because, without a direction, the acceleration is laid along the
    // velocity.
    SetAcceleration(core::random().between(0.9, 1) * _attributes.acceleration());
    Size();
}

core::Size PreyBaseClass::Size() const
{
    // A box with an empty side does not count as measured, so the next call tries again.
    if (_size.width <= 0 || _size.height <= 0) {
        const core::Rect box = bounds();
        _size = {box.width, box.height};
    }
    return _size;
}

void PreyBaseClass::AddToPond()
{
    EnterLayer();
    Vector2 place = RandomPlaceOffScreen();
    // The draw above is the first attempt. When they run out, the last place is used even if it
    // lies beyond the rim.
    for (int attempt = 1; attempt < SPAWN_ATTEMPTS && place.length() > _pond.WorldMoveLimit(); ++attempt)
        place = RandomPlaceOffScreen();
    SetPosition(place);
    setVisible(false);
}

void PreyBaseClass::EnterLayer()
{
    _pond.Water().addChildAt(core::pin(*this), 0);
}

Vector2 PreyBaseClass::RandomPlaceOffScreen() const
{
    const auto draw = [] { return core::random().between(-SPAWN_FARTHEST, SPAWN_FARTHEST); };
    Vector2 screens;
    // One axis beyond the limit is enough: (0.2, 0.9) is kept, while (0.2, 0.5) is drawn again.
    while (std::abs(screens.x) < SPAWN_NEAREST && std::abs(screens.y) < SPAWN_NEAREST)
        screens = {draw(), draw()};
    // Half its own size is added outwards, so a large prey starts no nearer to the view than a
    // small one. On a screen 1000 wide, 0.9 puts a prey of width 40 at 920 from the centre.
    return _pond.Camera().Center() + Vector2{screens.x * _pond.Width() + std::copysign(width() / 2, screens.x),
                                             screens.y * _pond.Height() + std::copysign(height() / 2, screens.y)};
}

void PreyBaseClass::onDispose()
{
    // Set before the teardown, in which a kind may make itself edible again; IsEdible stays false
    // all the same.
    _dead = true;
    DestroyDataWhenDie();
    Quarry::onDispose();
}

void PreyBaseClass::DestroyDataWhenDie()
{
    _sight.reset();
    if (_armature)
        _armature->DestroyArmature();
}

void PreyBaseClass::FrameUpdate(double seconds, int tick)
{
    _cachedFishPosition = _pond.GetFishPosition();
    if (_dead)
        return;
    MovingFrameUpdate(tick);
    UpdateStatus();
    UpdateVelocity(seconds);
    // Must follow UpdateVelocity, which compares the two to notice a frame in which the alarm
    // changed.
    _previousStatus = _status;
    SetPosition(_p + _v * seconds);

    setVisible(_pond.Camera().IsInsideWater(_p, 2 * width(), 2 * height()));
    if (isVisible())
        FrameRender();
}

Vector2 PreyBaseClass::VectorFromFishToPrey(bool recalculate)
{
    if (recalculate)
        _fromFish = _p - _cachedFishPosition;
    return _fromFish;
}

void PreyBaseClass::SetPosition(Vector2 position)
{
    _p = position;
    setPosition(position.x, position.y);
}

void PreyBaseClass::SetSteerAngle(double angle)
{
    Quarry::SetSteerAngle(angle);
    setRotation(angle);
    if (_sight)
        _sight->SetRotateAngle(angle);
}

void PreyBaseClass::UpdateStatus()
{
    // It takes sight to raise the alarm; after that the prey senses the koi on every side.
    if (_status == NORMAL && !CanSeePredator())
        return;
    const double distance = _fromFish.length();
    const bool isClose = distance <= _attributes.distance_fatal();
    const bool isClear = distance > _attributes.distance_detect() && CanCalmDown();

    // With detection at 200 and fatal at 80, a calm prey that sees the koi at 150 becomes
    // PREDATOR_DETECTED, and at 70 FATAL. Back at 150 it drops to PREDATOR_DETECTED, and beyond
    // 200 it is NORMAL again if CanCalmDown allows.
    Alarm next = isClose ? FATAL : PREDATOR_DETECTED;
    if (isClear && (_status == FATAL || (_status == PREDATOR_DETECTED && !isClose)))
        next = NORMAL;
    if (next != _status)
        StatusChangedTo(next);
}

void PreyBaseClass::StatusChangedTo(Alarm status)
{
    // Stored first, because TurnCooldown and SpeedCap read it.
    _status = status;
    if (status == NORMAL) {
        _turnTimer = 0;
        return;
    }
    // The turn itself waits for the next frame, but a hiding place is looked for at once.
    _turnTimer = TurnCooldown();
    AboutToTurnSoGetNewTargetAngle();
    SetAcceleration(_attributes.acceleration());
}

void PreyBaseClass::MakeMeEdible(bool edible)
{
    // The same effect object is added and removed each time, and the check keeps repeated calls
    // from adding it twice.
    if (edible)
        Effects().RemoveEffect(_inedible);
    else if (!Effects().HasEffect(_inedible))
        Effects().AddEffect(_inedible);
}

double PreyBaseClass::TurnCooldown() const
{
    return _status == NORMAL ? _attributes.turn_cooldown() : ALARMED_TURN_COOLDOWN_SECONDS;
}

void PreyBaseClass::UpdateVelocity(double seconds)
{
    // The timer stands still in the frame of a change. StatusChangedTo has filled it, so an
    // alarmed prey turns in the next frame if its alarm holds. A cooldown of zero means no new
    // turns.
    if (_status == _previousStatus && TurnCooldown() > 0) {
        _turnTimer += seconds;
        if (_turnTimer >= TurnCooldown()) {
            BeginTurn(AboutToTurnSoGetNewTargetAngle(), seconds);
            _turnTimer = 0;
        }
    }
    PerformTurn();
    PerformMove(seconds);
}

double PreyBaseClass::AboutToTurnSoGetNewTargetAngle()
{
    const PreySteering::Choice choice = _steering.Choose(_pond, _p, _attributes.distance_detect());
    _hidingPlace = choice.hidingPlace;
    return lib::Common::NormaliseAngle(choice.heading - _steerAngle);
}

void PreyBaseClass::BeginTurn(double angle, double seconds)
{
    // The step is fixed by the length of this frame and never exceeds the whole angle. At 2
    // radians a second and 0.05 seconds it is 0.1, but an angle of -0.06 gives -0.06 and is done
    // in one step.
    const double step = std::min(_attributes.turn_rate() * seconds, std::abs(angle));
    _turn = {.target = angle, .step = std::copysign(step, angle), .running = true};
}

void PreyBaseClass::PerformTurn()
{
    if (!_turn.running)
        return;
    // Both vectors turn together, or the old acceleration would pull the prey back to its former
    // course.
    _v.rotate(_turn.step);
    _a.rotate(_turn.step);
    _turn.done += _turn.step;
    // The last step may pass the target: steps of 0.1 towards 0.25 end at 0.3. The amount turned
    // is kept when the rest is reset.
    if ((_turn.target < 0 && _turn.done <= _turn.target) || (_turn.target > 0 && _turn.done >= _turn.target))
        _turn = {.done = _turn.done};
    SetSteerAngle(_v.AngleInRadians());
}

void PreyBaseClass::PerformMove(double seconds)
{
    Accelerate(seconds);
    LimitSpeed(SpeedCap());
}

void PreyBaseClass::SetVelocity(double speed, std::optional<Vector2> direction)
{
    _speed = speed;
    if (direction) {
        // A given direction changes the velocity alone; the heading is left to the caller.
        _v = direction->Normalized() * speed;
        return;
    }
    const double x = core::random().between(-1, 1);
    // Gives a vector of length one before scaling: x of 0.6 goes with y of 0.8 or -0.8.
    _v = Vector2{x, std::sqrt(1 - x * x) * (core::random().chance(0.5) ? 1 : -1)} * speed;
    SetSteerAngle(_v.AngleInRadians());
}

void PreyBaseClass::SetAcceleration(double value, std::optional<Vector2> direction)
{
    _a = direction.value_or(_v).Normalized() * value;
}

void PreyBaseClass::Accelerate(double seconds)
{
    _v += _a * seconds;
    _speed = _v.length();
}

double PreyBaseClass::SpeedCap() const
{
    if (_status == NORMAL)
        return _attributes.speed_normal();
    return _status == FATAL ? _attributes.speed_fastest() : _attributes.speed_fast();
}

void PreyBaseClass::LimitSpeed(double cap)
{
    // The test reads the stored speed, not the velocity, so whoever changes the velocity must
    // refresh it first, as Accelerate does.
    if (cap < STANDSTILL)
        SetVelocity(0, _v);
    else if (_speed > cap)
        SetVelocity(cap, _v);
}

} // namespace tovan
