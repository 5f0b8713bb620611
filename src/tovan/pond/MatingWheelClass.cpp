/*
 * Runs a timed dance of two koi through circling, parting and stopped. FrameUpdate moves the koi,
 * then acts on the phase, then eases the camera out, all by the seconds since its first call. An
 * egg comes in through SpawnEggs, from outside or from the intro's rays callback, and laying it
 * resets the times at which circling and zoom end. The stop callback closes the dance, after an
 * alert if no egg came.
 */
#include "tovan/pond/MatingWheelClass.h"

#include "lib/locale/Loc.h"
#include "platform/core/Random.h"
#include "tovan/koi/PartnerFishClass.h"
#include "tovan/model/EggDataClass.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/pond/PondBreeding.h"
#include "tovan/pond/PondViewportClass.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/shell/GameClass.h"

namespace tovan {

namespace {

using lib::Vector2;

constexpr double RADIUS = 45;
/// Radians a second.
constexpr double TURN_RATE = lib::Common::PI / 20;
/// Of the first koi's top speed.
constexpr double PACE = 0.8;
/// From the pond's centre to where the partner turns when the circling ends.
constexpr double PARTING_DISTANCE = 1000;
constexpr double CLOSE_ZOOM = 1.5;

// Seconds since the start.
constexpr double ZOOM_IN_START = 1;
constexpr double RAYS_START = 5;
constexpr double EARLIEST_EGG = 6;
constexpr double LONGEST_WAIT = 16.1;
// Seconds.
constexpr double ZOOM_TIME = 5;
constexpr double EGG_DELAY = 0.1;
constexpr double PARTING_TIME = 2;

} // namespace

MatingWheelClass::MatingWheelClass(ScreenPondClass& pond, Vector2 centre, FishClass& first, PartnerFishClass& partner,
                                   core::Callback<> onStop)
    : _pond(pond),
      _centre(centre),
      _first(first),
      _partner(partner),
      _intro(partner.IsScripted()),
      _onStop(std::move(onStop)),
      _rays({.onGathered = {*this, &MatingWheelClass::OnRaysGathered}}),
      _circlingEnd(LONGEST_WAIT),
      _zoomOutEnd(LONGEST_WAIT + PARTING_TIME)
{
    first.allowToStickOn = false;
    pond.DestroyTap();
}

bool MatingWheelClass::SpawnEggs(std::shared_ptr<EggDataClass> egg)
{
    // Until an egg is laid, a later one takes its place and restarts the short delay.
    if (_phase != Phase::Circling)
        return false;
    _egg = std::move(egg);
    _eggArrived = true;
    _eggTime = _time;
    return true;
}

void MatingWheelClass::FrameUpdate(double seconds, int now)
{
    // Finish may run in here, and its callback may drop the owner's hold on the dance while
    // ZoomOut is still to come.
    const auto keepAlive = core::pin(*this);
    if (!_startMs)
        _startMs = now;
    const double before = std::exchange(_time, (now - *_startMs) / 1000.0);
    MoveKoi(seconds, now);

    // The intro cannot go on without its egg, whose moment a stall may have jumped.
    const bool eggToCome = (_egg && !_eggLaid) || (_intro && !_eggArrived);
    // An egg arriving at 16.05 s is due after 16.15 s, past the 16.1 s limit, so a pending egg
    // keeps the koi circling.
    if (_phase == Phase::Circling && (_time < _circlingEnd || eggToCome))
        Circle(before);
    else if (_phase == Phase::Circling)
        EndCircling(seconds, now);
    else if (_time > _circlingEnd + PARTING_TIME)
        Stop();
    ZoomOut();
}

void MatingWheelClass::MoveKoi(double seconds, int now)
{
    if (_phase != Phase::Circling) {
        _first->FrameUpdate(seconds, now, false, {}, nullptr);
        _partner->RemoteFrameUpdate(seconds, now);
        return;
    }
    // Both koi get the first one's speed and opposite offsets, which keeps their targets 90 units
    // apart.
    _angle += TURN_RATE * seconds;
    const Vector2 offset = Vector2{0, RADIUS}.rotate(_angle);
    const double speed = PACE * _first->Genetics()->SpeedStat();
    _first->RemoteFrameUpdate(seconds, now, _centre + offset, true, speed);
    _partner->RemoteFrameUpdate(seconds, now, _centre - offset, true, speed);
}

void MatingWheelClass::Circle(double lastTime)
{
    PondViewportClass& camera = _pond.Camera();
    if (_time > ZOOM_IN_START && _time < ZOOM_IN_START + ZOOM_TIME)
        camera.SetZoom(std::lerp(1, CLOSE_ZOOM, (_time - ZOOM_IN_START) / ZOOM_TIME));
    // Comparing two frames makes the rays gather once, in the frame that passes 5 s, however long
    // it was.
    if (_time > RAYS_START && lastTime <= RAYS_START)
        _rays.Gather(_pond.Environment(), Vector2::CreatePoint(camera.Center()));
    if (_egg && !_eggLaid && _time > EARLIEST_EGG && _time > _eggTime + EGG_DELAY)
        LayEgg();
}

void MatingWheelClass::OnRaysGathered()
{
    if (_intro && !SpawnIntroEgg())
        return;
    // Without an egg the rays stay gathered until LayEgg or EndCircling spreads them.
    if (_eggArrived)
        _rays.Spread();
}

bool MatingWheelClass::SpawnIntroEgg()
{
    GameClass& game = *GameClass::Obj;
    const WipeWatch intact = game.GameData().WatchWipes();
    auto egg =
        std::make_shared<EggDataClass>(game.Host(), EggDataClass::SCRIPTED_EGID, _first->Genetics()->ToFullString(),
                                       _partner->Genetics()->ToFullString(), game.ServerTimeNow());
    if (!intact)
        return false;
    SpawnEggs(std::move(egg));
    return true;
}

void MatingWheelClass::LayEgg()
{
    _eggLaid = true;
    _rays.Spread();
    const scene::Sprite& world = _pond.Environment();
    const FishClass& lower = world.childIndex(*_first) < world.childIndex(*_partner) ? *_first : *_partner;
    _pond.Breeding().hatchery.LaunchNewEgg(
        std::exchange(_egg, nullptr),
        _intro ? EggClass::EGG_MODE_GAME_INTRO_SEQUENCE : EggClass::EGG_MODE_NEW_EGG_POPUP, &lower);
    // An egg laid at 7 s ends both the circling and the zoom at 12 s, where the circling would
    // otherwise have run to 16.1 s.
    _circlingEnd = _zoomOutEnd = _time + ZOOM_TIME;
}

void MatingWheelClass::EndCircling(double seconds, int now)
{
    _phase = Phase::Parting;
    _first->allowToStickOn = true;
    _rays.Spread();
    _partner->RemoteFrameUpdate(
        seconds, now, Vector2::FromPolar(PARTING_DISTANCE, core::random().between(0, lib::Common::TWO_PI)), true);
    _first->ResetTarget();
    if (_intro) {
        // In the intro the first koi is a scripted partner too; the cast throws for any other
        // fish. The egg has been laid by now, so the dance can finish without the wait and the
        // check in Stop.
        dynamic_cast<PartnerFishClass&>(*_first).ChangeState(PartnerFishClass::eFLEE_STRAIGHT);
        _partner->ChangeState(PartnerFishClass::eFLEE_STRAIGHT);
        Finish();
    }
}

void MatingWheelClass::Stop()
{
    // Set ahead of the alert, so that MatingStopped already tells the owner to end its calls while
    // the player reads; a further FrameUpdate would come back here.
    _phase = Phase::Stopped;
    if (_eggArrived)
        return Finish();
    GameClass::ShowAlertOk(
        lib::Loc::T("To get a new egg, you must have an active internet connection. Your egg will be "
                    "available when your connection is restored.",
                    "IDS_EGG_NEVER_CAME_BODY"),
        lib::Loc::T("Connection Lost", "IDS_EGG_NEVER_CAME_TITLE"), lib::AlertType::ALERT_WARNING,
        {*this, &MatingWheelClass::Finish});
}

void MatingWheelClass::Finish()
{
    // The zoom is reset first, because the callback can destroy the dance when the alert calls
    // this.
    _pond.Camera().SetZoom(1);
    _onStop();
}

void MatingWheelClass::ZoomOut()
{
    PondViewportClass& camera = _pond.Camera();
    const double timeLeft = _zoomOutEnd - _time;
    // With 2.5 s left the zoom is 1.25. The test against 1 leaves the camera alone once Finish has
    // reset it.
    if (camera.Zoom() != 1 && timeLeft < ZOOM_TIME)
        camera.SetZoom(std::lerp(1, CLOSE_ZOOM, std::max(timeLeft, 0.0) / ZOOM_TIME));
}

} // namespace tovan
