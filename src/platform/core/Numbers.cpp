/*
 * Reads numbers from text and writes them as text. The readers trim, take a sign and then take
 * digits, each helper shortening the view by what it used. toNumber() gives NaN if anything is
 * left over, while parseFloat() and parseInt() ignore the rest. NaN also stands for "no digits
 * found" and survives the multiplication by the sign.
 */
#include "platform/core/Numbers.h"

#include "platform/core/Text.h"

#include <charconv>
#include <cmath>

namespace core {

namespace {

constexpr double INFINITE = std::numeric_limits<double>::infinity();

// Each of these reads from the front of the text and leaves the rest in it.

bool take(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    text.remove_prefix(found ? prefix.size() : 0);
    return found;
}

double takeSign(std::string_view& text)
{
    if (take(text, "-"))
        return -1;
    take(text, "+");
    return 1;
}

bool takeHexPrefix(std::string_view& text)
{
    return take(text, "0x") || take(text, "0X");
}

double takeDigits(std::string_view& text, int radix)
{
    // Stays NaN until a digit is found. "12px" in radix 10 gives 1, then 12, and stops at the "p".
    // A double holds the sum, so long input loses precision instead of overflowing.
    double number = NOT_A_NUMBER;
    for (int digit = 0; !text.empty(); text.remove_prefix(1)) {
        if (std::from_chars(text.data(), text.data() + 1, digit, radix).ec != std::errc())
            break;
        number = std::isnan(number) ? digit : number * radix + digit;
    }
    return number;
}

double takeDecimal(std::string_view& text)
{
    if (take(text, "Infinity"))
        return INFINITE;
    // from_chars would also accept "inf", "nan" and a minus sign, so "--5" would pass as a number
    // without this check.
    if (text.find_first_of("0123456789.") != 0)
        return NOT_A_NUMBER;
    double number = NOT_A_NUMBER;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view read(text.data(), end);
    text.remove_prefix(read.size());
    // On a range error from_chars leaves the number untouched, so the result is chosen here:
    // "1e-999" gives 0 and "1e999" infinity.
    if (error == std::errc::result_out_of_range)
        return contains(read, "-") ? 0 : INFINITE;
    return number;
}

} // namespace

double toNumber(std::string_view text)
{
    text = trim(text);
    if (text.empty())
        return 0;
    const double sign = takeSign(text);
    const double number = takeHexPrefix(text) ? takeDigits(text, 16) : takeDecimal(text);
    return text.empty() ? sign * number : NOT_A_NUMBER;
}

double parseFloat(std::string_view text)
{
    text = trim(text);
    const double sign = takeSign(text);
    return sign * takeDecimal(text);
}

double parseInt(std::string_view text, int radix)
{
    text = trim(text);
    const double sign = takeSign(text);
    // With another radix the prefix stays: "0x1F" in radix 10 reads the 0 and stops at the "x".
    if ((radix == 0 || radix == 16) && takeHexPrefix(text))
        radix = 16;
    radix = radix == 0 ? 10 : radix;
    // from_chars requires a radix from 2 to 36, so the check comes before any digit is read.
    return radix < 2 || radix > 36 ? NOT_A_NUMBER : sign * takeDigits(text, radix);
}

std::uint32_t toUint(double number)
{
    if (!std::isfinite(number))
        return 0;
    // The remainder lies within 2^32 of zero and so fits the signed 64-bit type, from which
    // negative numbers wrap: -1 becomes 4294967295. Casting a negative double straight to unsigned
    // would be undefined.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(number, 0x1p32)));
}

std::int32_t toInt(double number)
{
    return static_cast<std::int32_t>(toUint(number));
}

std::string toText(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    // Negative zero also equals 0 and loses its sign here.
    if (number == 0)
        return "0";
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    // The longest plain text has 25 characters: a sign, "0.", five zeros and 17 digits.
    char buffer[40];
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    // to_chars writes at least two exponent digits, so "1e-07" is shortened to "1e-7".
    return replaceFirst({buffer, std::to_chars(buffer, std::end(buffer), number, format).ptr}, "e-0", "e-");
}

} // namespace core
