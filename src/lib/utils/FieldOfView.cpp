/*
 * Tests whether a target lies in a viewer's sector, by distance first and then by angle from the
 * heading.
 */
#include "lib/utils/FieldOfView.h"

#include <algorithm>

namespace lib {
namespace {

constexpr double WIDEST_OPENING = 1.99 * Common::PI;

} // namespace

FieldOfView::FieldOfView(double radius, double opening)
    : _radius(radius), _halfOpening(std::min(std::abs(opening), WIDEST_OPENING) / 2)
{
}

bool FieldOfView::CheckInside(Vector2 fromTarget) const
{
    const double distance = fromTarget.length();
    if (distance > _radius)
        return false;
    // Negating the vector turns it to run from viewer to target: a target to the right gives (-1,
    // 0) and a bearing of 0.
    const double bearing = std::atan2(-fromTarget.y, -fromTarget.x);
    // The viewer's own place lies on both edges.
    const double offCentre = distance == 0 ? _halfOpening : std::abs(Common::NormaliseAngle(bearing - _heading));
    return _halfOpening > Common::HALF_PI ? offCentre <= _halfOpening : offCentre < _halfOpening;
}

} // namespace lib
