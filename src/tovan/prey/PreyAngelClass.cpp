#include "tovan/prey/PreyAngelClass.h"

#include "tovan/prey/SpeedCurve.h"
#include "tovan/shell/GameClass.h"

#include <array>

namespace tovan {
namespace {

/// The speed cap by the progress of a dash. The first angel of a run of the game sets it for all.
struct {
    core::Ref<GameClass> run;
    std::array<core::Point, 4> speeds;
} dash;

} // namespace

void PreyAngelClass::initialize()
{
    if (!dash.run) {
        const double normal = _attributes.speed_normal();
        dash = {GameClass::Obj, {{{0, normal}, {0.2, 0.2 * normal}, {0.35, _attributes.speed_fastest()}, {1, normal}}}};
    }
    allowToStickOn = false;
    ShowArmature("PreyAngelFish", {.animation = "swim", .onComplete = {*this, &PreyAngelClass::EndDash}});
    InitialBehavior(lib::Common::TWO_PI);
}

void PreyAngelClass::UpdateStatus()
{
    const bool wasCalm = _status == NORMAL;
    PreyBaseClass::UpdateStatus();
    if (wasCalm && _status != NORMAL && !std::exchange(_dashing, true))
        _armature->PlayAnimationByName("swim_faster", 1);
}

void PreyAngelClass::EndDash()
{
    _dashing = false;
    _armature->PlayAnimationByName("swim");
}

void PreyAngelClass::PerformMove(double seconds)
{
    Accelerate(seconds);
    const double progress =
        _dashing ? _armature->CurrentAnimationElapsedTime() / _armature->CurrentAnimationDuration() : 0;
    LimitSpeed(ReadSpeedCurve(dash.speeds, progress));
}

} // namespace tovan
