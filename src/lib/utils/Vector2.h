#pragma once

#include "lib/utils/Maths.h"
#include "platform/core/Geometry.h"

#include <optional>
#include <string>

namespace lib {

/// A position or direction in the plane: x to the right, y downwards, angles clockwise on the screen. The named
/// operations change the vector in place and chain; the operators give new values.
struct Vector2 {
    double x = 0;
    double y = 0;

    static Vector2 MakeFromPoint(core::Point point) { return {point.x, point.y}; }
    static core::Point CreatePoint(Vector2 vector) { return {vector.x, vector.y}; }
    static Vector2 FromPolar(double length, double angle)
    {
        return {length * std::cos(angle), length * std::sin(angle)};
    }
    static double Distance(Vector2 a, Vector2 b) { return (a - b).length(); }
    static constexpr double RadianToDegree(double radians) { return radians * Common::CONST_180_divide_PI; }
    static constexpr double DegreeToRadian(double degrees) { return degrees / Common::CONST_180_divide_PI; }
    /// Where the line through a and b meets the line through e and f. Segments include their ends.
    static std::optional<Vector2> CheckLineIntersection(Vector2 a, Vector2 b, Vector2 e, Vector2 f,
                                                        bool asSegments = true);

    Vector2& Set(double newX, double newY) { return *this = {newX, newY}; }
    Vector2& Copy(Vector2 other) { return *this = other; }
    Vector2& CopyAndNormalize(Vector2 other) { return Copy(other).Normalize(); }
    Vector2& CopyNormalLeftAndNormalize(Vector2 other) { return Set(other.y, -other.x).Normalize(); }
    Vector2& Inverse() { return *this = -*this; }
    Vector2& Sum(Vector2 other) { return *this += other; }
    Vector2& Subtract(Vector2 other) { return *this -= other; }
    Vector2& Scale(double factor) { return *this *= factor; }
    /// A zero vector stays zero.
    Vector2& Normalize() { return *this = Normalized(); }
    Vector2& rotate(double angle);
    void PolarToCartesian(double length, double angle) { *this = FromPolar(length, angle); }
    void RotateAboutPosition(Vector2 pivot, double angle) { Subtract(pivot).rotate(angle).Sum(pivot); }
    /// Covers the fraction speed x seconds of the gap, and snaps onto the target once it is near.
    void InterpTo(Vector2 target, double seconds, double speed);

    double length() const { return std::sqrt(Dot(*this)); }
    Vector2 Normalized() const;
    double Dot(Vector2 other) const { return x * other.x + y * other.y; }
    /// In [0, 2 pi).
    double AngleInRadians() const;
    double AngleInDegrees() const { return RadianToDegree(AngleInRadians()); }
    /// The turn from this vector to the other, in [-pi, pi]; 0 when either is zero.
    double AngleBetween(Vector2 other) const;
    double AngleBetweenInDegrees(Vector2 other) const { return RadianToDegree(AngleBetween(other)); }
    /// The turn from the other vector to this one, in [-pi, pi].
    double RangedAngleBetween(Vector2 other) const;
    /// Whether it reaches less than that far along both axes.
    bool IsWithinSquare(double reach) const { return std::abs(x) < reach && std::abs(y) < reach; }
    bool IsEqual(Vector2 other) const { return *this == other; }
    std::string toString() const;

    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    Vector2 operator*(double factor) const { return {x * factor, y * factor}; }
    Vector2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    Vector2& operator*=(double factor) { return *this = *this * factor; }
    bool operator==(const Vector2&) const = default;
};

} // namespace lib
