#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// Lenient conversions between texts and numbers, by the rules of ECMAScript. None throws, and none depends on a locale.

namespace core {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// The whole text as a decimal or "0x" number, white space aside. A blank text is 0 and anything else NaN.
double toNumber(std::string_view text);
/// The decimal number that the text begins with, or NaN.
double parseFloat(std::string_view text);
/// The whole number that the text begins with, or NaN. Radix 0 means 10, or 16 after "0x".
double parseInt(std::string_view text, int radix = 0);

/// Drops the fraction and wraps around modulo 2^32; NaN and the infinities give 0. Safe where a cast would not be.
std::uint32_t toUint(double number);
std::int32_t toInt(double number);
inline std::uint32_t toUint(std::string_view text)
{
    return toUint(toNumber(text));
}
inline std::int32_t toInt(std::string_view text)
{
    return toInt(toNumber(text));
}

/// The shortest text that reads back as the number: "3", "0.25", "1e+21", "NaN", "-Infinity".
std::string toText(double number);

} // namespace core
