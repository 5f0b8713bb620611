#include "tovan/koi/CompanionFish.h"

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace tovan {

namespace {

/// From the pond's centre.
constexpr double FLIGHT_DISTANCE = 10000;
/// So far that a point stands for a heading.
constexpr double HORIZON = 999999;
/// How far inside the rim a companion turns back.
constexpr double RIM_MARGIN = 200;
/// Of a fleeing koi's swerving by up to a quarter turn, at each check that finds nothing in its way.
constexpr double SWERVE_CHANCE = 0.25;

} // namespace

CompanionFish::CompanionFish(KoiPond& pond, std::string_view namePrefix) : FishClass(&pond)
{
    setName(std::string(namePrefix) + core::toText(core::random().fraction()));
}

void CompanionFish::ChangeState(Behaviour state, const FishClass* leader)
{
    _state = state;
    if (!leader && (state == eFLEE || state == eFLEE_STRAIGHT))
        _target = lib::Vector2::FromPolar(FLIGHT_DISTANCE, core::random().between(0, lib::Common::TWO_PI));
    else
        _target = core::Ref(leader);
}

void CompanionFish::RemoteFrameUpdate(double seconds, int tick, Target target, bool forceFlow,
                                      std::optional<double> speed)
{
    if (tick - _lastObstacleCheck > OBSTACLE_CHECK_INTERVAL && _state != eFLEE_STRAIGHT) {
        _lastObstacleCheck = tick;
        CheckObstacles();
    }
    FishClass::RemoteFrameUpdate(seconds, tick, target ? target : OwnTarget(), forceFlow, speed);
}

void CompanionFish::CheckObstacles()
{
    if (const auto heading =
            AvoidObstacles(_p, _steerAngle, Pond().StingingPlants(), Pond().WorldMoveLimit() - RIM_MARGIN))
        HeadOff(*heading);
    else if (_state == eAPPROACH)
        _target = core::Ref(Pond().PlayerKoi());
    else if (_state == eFLEE && core::random().chance(SWERVE_CHANCE))
        HeadOff(_steerAngle + core::random().between(-lib::Common::HALF_PI, lib::Common::HALF_PI));
}

void CompanionFish::HeadOff(double heading)
{
    _target = _p + lib::Vector2::FromPolar(HORIZON, heading);
}

FishClass::Target CompanionFish::OwnTarget() const
{
    if (const auto* point = std::get_if<lib::Vector2>(&_target))
        return *point;
    const auto& leader = std::get<core::Ref<const FishClass>>(_target);
    return leader ? Target(leader->Position()) : std::nullopt;
}

void CompanionFish::FrameRender()
{
    // The body lies to one side of the position, so the box around that is twice as large.
    const core::Rect body = bounds();
    setVisible(Pond().IsInView(_p, {2 * body.width, 2 * body.height}));
}

} // namespace tovan
