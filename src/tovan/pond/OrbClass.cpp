/*
 * Moves a picture and its trail dots inside a sprite, according to a phase. A waiting orb rests
 * until it is sent off; a delayed one counts down and then orbits its parent koi. Circle advances
 * the orbit and, once a destination is set, looks each frame for a moment to leave. Launch moves
 * the sprite into the destination's container and hands the motion to one accelerator per axis,
 * which Fly follows until arrival, callback and disposal.
 */
#include "tovan/pond/OrbClass.h"

#include "lib/audio/AudioClass.h"
#include "lib/platforms/CatchErrors.h"
#include "platform/scene/Tween.h"
#include "tovan/koi/FishClass.h"
#include "tovan/model/GemDataClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/ui/Art.h"

namespace tovan {
namespace {

using lib::Vector2;
using lib::Common::PI;

constexpr double WAITING_SCALE = 0.7;
constexpr double ORBITING_SCALE = 0.4;

constexpr core::Point SEMI_AXES{75, 55};
// Radians a second.
constexpr double PRECESSION = 0.2 * PI;
constexpr double ORBIT_SPEED = PI;
/// In radians behind the orb.
constexpr double TRAIL_LAGS[] = {0, 0.24, 0.46, 0.66, 0.82};
constexpr double GLIDE_IN_SECONDS = 0.5;

constexpr double LEAVE_CONE = PI / 4;
/// An orbit never heads for a point near its own centre, so the orb waits one lap at most.
constexpr double LONGEST_WAIT_SECONDS = 2 * PI / ORBIT_SPEED;
constexpr double MAX_LAUNCH_SPEED = 250;
constexpr double FLIGHT_ACCELERATION = 300;

scene::TexturePtr TextureOf(OrbClass::Kind kind, int id)
{
    if (kind == OrbClass::Kind::Pearl)
        return art::largePearlTexture;
    const std::string_view name = GemDataClass::GemColourTextureNameFromID(id);
    return AssetManagerClass::Obj->getTexture(
        name.empty() ? GemDataClass::GemColourTextureNameFromID(GemDataClass::COLOUR_WHITE) : name);
}

std::shared_ptr<scene::Image> MakeHiddenImage(scene::TexturePtr texture, double scale)
{
    auto image = scene::make<scene::Image>(std::move(texture));
    image->alignPivot();
    image->setScale(scale);
    image->setVisible(false);
    return image;
}

} // namespace

OrbClass::OrbClass(Kind kind, int id) : _kind(kind), _image(MakeHiddenImage(TextureOf(kind, id), WAITING_SCALE)) {}

// A delay of zero or less starts the orbit at once, and the leader then has no effect, since its
// angles are read in CountDown.
OrbClass::OrbClass(Kind kind, int id, Orbit orbit)
    : _kind(kind),
      _phase(orbit.delay > 0 ? Phase::Delayed : Phase::Orbiting),
      _image(MakeHiddenImage(TextureOf(kind, id), ORBITING_SCALE)),
      _orbit(std::move(orbit))
{
}

void OrbClass::initialize()
{
    setTouchable(false);
    addChild(_image)->setVisible(_phase == Phase::Waiting);
    for (std::size_t i = 0; i < _trail.size(); ++i) {
        // Dot sizes run 1, 0.8, 0.6, 0.4, 0.2, and so do the alphas, except that the first dot,
        // which sits on the orb, has 0.6.
        const double strength = 1 - 0.2 * static_cast<double>(i);
        _trail[i] = addChild(MakeHiddenImage(AssetManagerClass::Obj->getTexture("TrailDotWhite"), strength));
        _trail[i]->setAlpha(i == 0 ? 0.6 : strength);
    }
    scene::animate(*this, &OrbClass::advanceTime);
}

void OrbClass::advanceTime(double seconds)
{
    const auto fail = [this](const std::string& message, bool silent) {
        GameClass::HandleError(message, silent);
        dispose();
    };
    // An orb without a parent stands still. An error in a step is reported and disposes of this
    // orb.
    if (parent() && !GameClass::Obj->Paused())
        lib::CatchErrors("OrbClass::advanceTime", fail, [&] { Step(seconds); });
}

void OrbClass::Step(double seconds)
{
    if (_phase == Phase::Delayed)
        CountDown(seconds);
    else if (_phase == Phase::Flying)
        Fly();
    else if (const auto* koi = dynamic_cast<const FishClass*>(parent()); koi && _phase == Phase::Orbiting)
        Circle(*koi, seconds);
}

void OrbClass::CountDown(double seconds)
{
    _orbit.delay -= seconds;
    if (_orbit.delay > 0)
        return;
    _phase = Phase::Orbiting;
    // Read now and not at construction, because the leader may have moved on during the delay.
    // Without a leader both angles stay 0.
    if (_orbit.leader) {
        _ellipseAngle = _orbit.leader->_ellipseAngle + PI / 2;
        _orbitAngle = _orbit.leader->_orbitAngle + PI / 2;
    }
}

void OrbClass::Circle(const FishClass& koi, double seconds)
{
    // Kept from before the move: the step from here to the new place gives the heading and the
    // launch speed.
    const core::Point last = _image->position();
    // Undoing the koi's own turn keeps the ellipse turning steadily in the pond.
    _ellipseAngle += seconds * (PRECESSION - koi.TurnRate());
    _orbitAngle += seconds * ORBIT_SPEED;
    _secondsInOrbit += seconds;

    // The start is worked out anew each frame, as source and koi may both move: after 0.25 s the
    // orb is halfway from the source to its present orbit point. The trail stays bunched on it
    // until the glide is over.
    if (const auto* source = _orbit.source.get(); source && _secondsInOrbit < GLIDE_IN_SECONDS) {
        const core::Point start = globalToLocal(source->boundsIn(nullptr).centre());
        GatherAt(start + (OrbitPoint(0) - start) * (_secondsInOrbit / GLIDE_IN_SECONDS));
    } else {
        GatherAt(OrbitPoint(0));
        for (std::size_t i = 1; i < _trail.size(); ++i)
            _trail[i]->setPosition(OrbitPoint(TRAIL_LAGS[i]));
    }
    if (_destination)
        MaybeLeaveOrbit(last, seconds);
}

core::Point OrbClass::OrbitPoint(double lag) const
{
    // With both angles 0 the orb is at (75, 0) and the dot with lag 0.24 at about (72.9, -13.1).
    Vector2 point{SEMI_AXES.x * std::cos(_orbitAngle - lag), SEMI_AXES.y * std::sin(_orbitAngle - lag)};
    return Vector2::CreatePoint(point.rotate(_ellipseAngle));
}

void OrbClass::GatherAt(core::Point point)
{
    for (const auto& part : children()) {
        part->setPosition(point);
        part->setVisible(true);
    }
}

void OrbClass::AccelerateToDestinationFromFishOrbit(Destination destination, double delaySeconds)
{
    _destination = std::move(destination);
    // Counts up while the orb circles, so time spent in the Delayed phase does not use up this
    // delay.
    _secondsFreeToLeave = -delaySeconds;
}

void OrbClass::AccelerateToDestinationFromFlower(Destination destination)
{
    _destination = std::move(destination);
    Launch(_image->position(), 0);
}

void OrbClass::MaybeLeaveOrbit(core::Point last, double seconds)
{
    _secondsFreeToLeave += seconds;
    // An orb whose container is gone keeps circling.
    if (_secondsFreeToLeave < 0 || !_destination->container)
        return;
    const core::Point goal = globalToLocal(_destination->container->localToGlobal(_destination->point));
    const double offCourse =
        Vector2::MakeFromPoint(_image->position() - last).AngleBetween(Vector2::MakeFromPoint(goal - last));
    // Heading 30 degrees off the goal it leaves; 60 degrees off it waits, until more than 2 s of
    // freedom have passed.
    if (std::abs(offCourse) <= LEAVE_CONE || _secondsFreeToLeave > LONGEST_WAIT_SECONDS)
        Launch(last, seconds);
}

void OrbClass::Launch(core::Point last, double seconds)
{
    scene::Sprite& container = *_destination->container;
    // Both points must be converted before the orb changes parent. They go through the same
    // present transform, so the koi's own travel adds nothing to the speed.
    const core::Point from = container.globalToLocal(localToGlobal(last));
    const core::Point here = container.globalToLocal(localToGlobal(_image->position()));
    Vector2 velocity = seconds > 0 ? Vector2::MakeFromPoint(here - from) / seconds : Vector2{};
    if (velocity.length() > MAX_LAUNCH_SPEED)
        velocity = velocity.Normalized() * MAX_LAUNCH_SPEED;

    // Bound for the portal, in the koi's own layer, it dives under the koi.
    const int koiIndex = _phase == Phase::Orbiting ? container.childIndex(*parent()) : -1;
    if (koiIndex >= 0) {
        GameClass::Obj->Audio().Play("Qor_SFX_GemPortal");
        container.addChildAt(core::pin(*this), koiIndex);
    } else {
        container.addChild(core::pin(*this));
    }
    // With the sprite at the origin, positions inside it are the container's own, which is what
    // the accelerators are given.
    setPosition(0, 0);
    GatherAt(here);

    _phase = Phase::Flying;
    _moverX.Setup(_destination->point.x, here.x, velocity.x, FLIGHT_ACCELERATION);
    _moverY.Setup(_destination->point.y, here.y, velocity.y, FLIGHT_ACCELERATION);
}

void OrbClass::Fly()
{
    GatherAt({_moverX.Update(), _moverY.Update()});
    // An exact match is needed, so both accelerators must end on the very target value.
    if (_image->position() != _destination->point)
        return;
    _destination->onArrive();
    dispose();
}

} // namespace tovan
