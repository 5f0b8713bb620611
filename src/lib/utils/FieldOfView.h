#pragma once

#include "lib/utils/Vector2.h"

namespace lib {

/// What a creature can see: a circular sector whose opening is centred on its heading. It is pure geometry, and a value
/// that the creature holds.
class FieldOfView final {
public:
    /// The opening is in radians and stays short of a full circle, so there is always a blind spot straight behind.
    FieldOfView(double radius, double opening);

    void SetRotateAngle(double heading) { _heading = heading; }
    /// The vector runs from the target to the viewer. The edges belong only to a sector wider than a half circle.
    bool CheckInside(Vector2 fromTarget) const;

private:
    double _radius;
    double _halfOpening;
    double _heading = 0;
};

} // namespace lib
