#include "tovan/pond/PondViewportClass.h"

namespace tovan {

namespace {

/// The share of the remaining way that the camera covers in a second.
constexpr double FOLLOW_RATE = 1.9;
constexpr double SNAP_DISTANCE_SQUARED = 0.001;

} // namespace

void PondViewportClass::FrameUpdate(lib::Vector2 target, double seconds)
{
    const lib::Vector2 gap = target - _center;
    _center = gap.Dot(gap) < SNAP_DISTANCE_SQUARED ? target : _center + gap * std::clamp(FOLLOW_RATE * seconds, 0., 1.);
    _view = core::Rect{_center.x, _center.y, 0, 0}.inflated(_half.x / _zoom, _half.y / _zoom);
}

} // namespace tovan
