#include "tovan/prey/PreyJellyClass.h"

#include "tovan/prey/SpeedCurve.h"

namespace tovan {
namespace {

/// The share of the speed cap, by the phase of the loop.
constexpr core::Point PULSE[] = {{0, 0.8}, {0.25, 0.5}, {0.5, 0.1}, {0.6, 1}, {1, 0.8}};

} // namespace

void PreyJellyClass::initialize()
{
    ShowBody("PreyJelly");
    _body->SetDuration(RandomiseAttribute(_body->Duration()));
    InitialBehavior();
}

void PreyJellyClass::FrameRender()
{
    // `Speed()` stays as it was, so that the pulse does not shake a sticky prey off.
    _v = _v.Normalized() * SpeedCap() * ReadSpeedCurve(PULSE, _body->Thumb());
    SoftBodiedPrey::FrameRender();
}

} // namespace tovan
