#pragma once

#include <string>
#include <string_view>

namespace lib::Common {

std::string ZeroPad(int number, int minimumLength);
// These add the whole pad again and again, so a longer pad may overshoot. Lengths count characters.
std::string LeftPad(std::string_view text, std::string_view pad, std::size_t minimumLength);
std::string RightPad(std::string_view text, std::string_view pad, std::size_t minimumLength);

/// Without blanks and control characters at either end.
std::string Trim(std::string_view text);
std::string MakeHtmlSafe(std::string_view text);
/// For every script, not only ASCII.
std::string ToUpperCase(std::string_view text);
std::string ToLowerCase(std::string_view text);

// In the current language.
std::string OrdinalSuffix(int number);
std::string AddOrdinalSuffix(int number);

} // namespace lib::Common
