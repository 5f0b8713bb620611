/*
 * Moves a prey through three states: without a host it wanders and looks for one, with a host it
 * chases, and once attached it copies the host's movement. UpdateStatus drops lost hosts, grades
 * the chase by distance and attaches; UpdateVelocity moves the prey and finds hosts. While
 * attached, the host carries the _drag effect, so every way of letting go has to pass through
 * Detach while _host is still set.
 */
#include "tovan/prey/PreyStickyClass.h"

#include "platform/core/Random.h"
#include "tovan/koi/PlayerFishClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/prey/PreyManagerClass.h"
#include "tovan/shell/GameClass.h"

namespace tovan {
namespace {

// The joints of the koi's spine that it may hold on to.
constexpr int FIRST_KOI_BONE = 3;
constexpr int LAST_KOI_BONE = 6;

// The host's speed, in units a second.
constexpr double KOI_SPEED_TO_CHOOSE = 50;
constexpr double SPEED_TO_CHASE = 20;
constexpr double KOI_SPEED_TO_HOLD = 5;
constexpr double RESTING_SPEED = 3;
/// The chance of leaving a resting host.
constexpr double BOREDOM_PER_FRAME = 0.005;

constexpr double ATTACH_DISTANCE = 10;
constexpr double EDIBLE_DISTANCE = 80;
/// In multiples of the distance at which it senses a host.
constexpr double GIVE_UP_RANGES = 1.1;
/// Between letting go and taking hold again.
constexpr int REST_MS = 2000;

} // namespace

// Starting the rest period now means that a new prey cannot take hold in its first two seconds.
PreyStickyClass::PreyStickyClass(ScreenPondClass& pond, const PreyKind& kind)
    : PreyBaseClass(pond, kind),
      _lastDetachment(GameClass::Obj->GetCurrentTime()),
      _koiBone(core::random().integer(FIRST_KOI_BONE, LAST_KOI_BONE)),
      _drag(std::make_shared<PreyAttributes>())
{
    // One rate for all three speeds, so the host is slowed alike whatever its alarm.
    _drag->speed_normal = _drag->speed_fast = _drag->speed_fastest = kind.rateFishSlowDown;
}

void PreyStickyClass::initialize()
{
    // Keeps FindHost from choosing another prey of this class, or this one itself, which would be
    // nearest at distance 0.
    allowToStickOn = false;
    InitialBehavior();
    ShowArmature("PreyPlankton");
    setScale(0.8);
}

void PreyStickyClass::EnterLayer()
{
    _pond.InsertBeneath(core::pin(*this), _pond.TopPlantHolder());
}

void PreyStickyClass::DestroyDataWhenDie()
{
    // Otherwise the host would keep the drag of a dead prey.
    Detach();
    PreyBaseClass::DestroyDataWhenDie();
}

// True without a host as well. The speed limit applies just to a koi already held, so a slow koi
// shakes the prey off.
bool PreyStickyClass::IsHostLost() const
{
    return !_host || _host->IsDead() || !_host->isVisible() || !_host->allowToStickOn ||
           (_attached && _hostIsKoi && _host->Speed() < KOI_SPEED_TO_HOLD);
}

void PreyStickyClass::UpdateStatus()
{
    // Has to come first, since StickPoint below dereferences _host.
    if (IsHostLost()) {
        Detach();
        _host = nullptr;
        _status = NORMAL;
        return;
    }
    if (_justLeftKoi && VectorFromFishToPrey().length() > EDIBLE_DISTANCE) {
        _justLeftKoi = false;
        MakeMeEdible(true);
    }
    if (_attached)
        return;

    const double distance = lib::Vector2::Distance(StickPoint(), _p);
    if (distance < ATTACH_DISTANCE) {
        _status = NORMAL;
        // During the rest period it stays calm and keeps after the host without taking hold.
        if (GameClass::Obj->GetCurrentTime() - _lastDetachment > REST_MS)
            Attach();
    } else if (distance <= _attributes.distance_fatal()) {
        _status = FATAL;
    } else if (distance <= _attributes.distance_detect()) {
        _status = PREDATOR_DETECTED;
    } else if (distance > GIVE_UP_RANGES * _attributes.distance_detect()) {
        // The band between 1 and 1.1 ranges keeps both host and status, so a host at the edge is
        // not dropped and found again by turns. With a range of 100, it is chosen up to 100 and
        // given up beyond 110.
        _host = nullptr;
    }
}

void PreyStickyClass::UpdateVelocity(double seconds)
{
    // Comes before the chase limit, so a host that the drag slows below 20 is not lost once held.
    if (_attached) {
        Cling();
    } else if (!_host) {
        PreyBaseClass::UpdateVelocity(seconds);
        FindHost();
    } else if (_host->Speed() < SPEED_TO_CHASE) {
        _host = nullptr;
    } else {
        UpdateVelocityWhenHaveTarget(seconds);
    }
}

void PreyStickyClass::FindHost()
{
    double nearest = _attributes.distance_detect();
    PlayerFishClass* koi = _pond.Fish();
    // The koi must exceed 50 to be chosen but may slow to 20 during the chase, which keeps the
    // choice from flickering.
    _hostIsKoi = koi && koi->Speed() > KOI_SPEED_TO_CHOOSE && VectorFromFishToPrey().length() <= nearest;
    if (_hostIsKoi) {
        _host = koi;
        nearest = VectorFromFishToPrey().length();
    }
    for (const auto& prey : PreyManagerClass::Obj->Preys()) {
        if (prey->IsDead() || !prey->isVisible() || !prey->allowToStickOn || prey->Speed() <= 0)
            continue;
        const double distance = lib::Vector2::Distance(prey->Position(), _p);
        // The first host may be exactly at the range; a later one must be strictly nearer, so on a
        // tie the koi or the earlier prey stays.
        if (_host ? distance < nearest : distance <= nearest) {
            _host = prey;
            _hostIsKoi = false;
            nearest = distance;
        }
    }
}

void PreyStickyClass::UpdateVelocityWhenHaveTarget(double seconds)
{
    const lib::Vector2 toHost = StickPoint() - _p;
    _turn.target = _v.AngleBetween(toHost);
    if (_turn.target != 0)
        _turn.running = true;

    // A change of status speeds the prey straight at the host. The filled timer lets a turn begin
    // on the next frame if the status holds.
    if (_status != _previousStatus) {
        SetAcceleration(_attributes.acceleration(), toHost);
        _turnTimer = TurnCooldown();
    } else if (TurnCooldown() > 0) {
        _turnTimer += seconds;
        if (_turnTimer > TurnCooldown()) {
            BeginTurn(_turn.target, seconds);
            _turnTimer = 0;
        }
        PerformTurn();
    }
    PerformMove(seconds);
}

void PreyStickyClass::Attach()
{
    if (_hostIsKoi)
        MakeMeEdible(false);
    _attached = true;
    _justLeftKoi = false;
    // Remembers where it touched, so that Cling keeps it there and does not snap it onto the
    // joint.
    _attachOffset = _p - StickPoint();
    _attachRotation = rotation() - _host->SteerAngle();
    _host->Effects().AddEffect(_drag);
}

void PreyStickyClass::Cling()
{
    _v = {};
    _speed = 0;
    // At 0.005 a frame, it leaves a resting host after 200 frames on average.
    if (_host->Speed() <= RESTING_SPEED && core::random().chance(BOREDOM_PER_FRAME)) {
        Detach();
        _host = nullptr;
        return;
    }
    setRotation(_host->rotation() + _attachRotation);
    SetPosition(StickPoint() + _attachOffset);
}

void PreyStickyClass::Detach()
{
    // Repeated calls end here, so UpdateStatus can call this on every frame without a host and not
    // restart the rest period.
    if (!std::exchange(_attached, false))
        return;
    // It stays inedible for now; UpdateStatus lifts that once the koi is more than 80 units away.
    if (_hostIsKoi)
        _justLeftKoi = true;
    if (GameClass::Obj)
        _lastDetachment = GameClass::Obj->GetCurrentTime();
    if (_host)
        _host->Effects().RemoveEffect(_drag);
}

} // namespace tovan
