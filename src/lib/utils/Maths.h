#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace lib::Common {

inline constexpr double PI = std::numbers::pi;
inline constexpr double TWO_PI = 2 * PI;
inline constexpr double HALF_PI = PI / 2;
inline constexpr double CONST_180_divide_PI = 180 / PI;
inline constexpr double CONST_PI_divide_180 = PI / 180;

constexpr double pow2(double number)
{
    return number * number;
}

/// The same direction in [-pi, pi]; both ends come back unchanged.
inline double NormaliseAngle(double radians)
{
    return std::abs(radians) <= PI ? radians : std::remainder(radians, TWO_PI);
}

constexpr int NumberOfSetBits(std::uint32_t bits)
{
    return std::popcount(bits);
}

} // namespace lib::Common
