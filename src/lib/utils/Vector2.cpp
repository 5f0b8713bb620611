/*
 * Holds the longer plane geometry of `Vector2`: intersections, rotation, easing towards a target
 * and angles. A cross product tells whether lines are parallel and which way a turn goes.
 */
#include "lib/utils/Vector2.h"

#include "lib/utils/Amounts.h"

namespace lib {

namespace {

constexpr double SNAP_DISTANCE_SQUARED = 0.001;

double Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// For a point known to lie on the line through the two ends.
bool IsBetween(Vector2 point, Vector2 from, Vector2 to)
{
    const auto squared = [](Vector2 vector) { return vector.Dot(vector); };
    return std::max(squared(point - from), squared(point - to)) <= squared(to - from);
}

} // namespace

std::optional<Vector2> Vector2::CheckLineIntersection(Vector2 a, Vector2 b, Vector2 e, Vector2 f, bool asSegments)
{
    // Zero for parallel lines, even if they coincide, and when a line's two points are the same.
    const double determinant = Cross(b - a, f - e);
    if (determinant == 0)
        return std::nullopt;
    // For (0,0) to (2,2) and (0,2) to (2,0), the determinant is -8 and the dividend (-8,-8), so
    // they meet at (1,1).
    const Vector2 point = ((a - b) * Cross(f, e) - (e - f) * Cross(b, a)) / determinant;
    if (asSegments && !(IsBetween(point, a, b) && IsBetween(point, e, f)))
        return std::nullopt;
    return point;
}

Vector2& Vector2::rotate(double angle)
{
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    // Both arguments are worked out before `Set` changes x.
    return Set(x * cos - y * sin, x * sin + y * cos);
}

void Vector2::InterpTo(Vector2 target, double seconds, double speed)
{
    const Vector2 gap = target - *this;
    // A speed of 0 or less jumps straight to the target. The clamp stops overshooting: speed 5 for
    // 0.3 seconds asks for 1.5 gaps and gets 1.
    if (speed <= 0 || gap.Dot(gap) < SNAP_DISTANCE_SQUARED)
        *this = target;
    else
        *this += gap * std::clamp(speed * seconds, 0.0, 1.0);
}

Vector2 Vector2::Normalized() const
{
    const double size = length();
    return size == 0 ? Vector2{} : *this / size;
}

double Vector2::AngleInRadians() const
{
    const double angle = std::atan2(y, x);
    return angle < 0 ? angle + Common::TWO_PI : angle;
}

double Vector2::AngleBetween(Vector2 other) const
{
    const double lengths = length() * other.length();
    if (lengths == 0)
        return 0;
    // Rounding can push the quotient just past 1, where `acos` gives NaN.
    const double angle = std::acos(std::clamp(Dot(other) / lengths, -1.0, 1.0));
    return Cross(*this, other) < 0 ? -angle : angle;
}

double Vector2::RangedAngleBetween(Vector2 other) const
{
    // The difference can pass half a turn: -170 less 170 degrees is -340, which becomes 20.
    return Common::NormaliseAngle(std::atan2(y, x) - std::atan2(other.y, other.x));
}

std::string Vector2::toString() const
{
    return "(" + Common::displayNumber(x, 2) + "," + Common::displayNumber(y, 2) + ")";
}

} // namespace lib
