#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lib::Common {

// Delays, in the current language.

/// "3 hours"; under five seconds, "now".
std::string DelayToString(int seconds);
/// "1 h 2 m 5 s".
std::string DelayToFullString(int seconds);
/// "2 h".
std::string DelayToShortString(int seconds);
/// "1:02:05".
std::string DelayToTimeCode(int seconds);

// Between Unix seconds and "yyyy-MM-dd HH:mm:ss". An empty text is 0.

std::string TimePhpToSql(std::uint32_t unixSeconds);
std::uint32_t TimeSqlToPhpUTC(std::string_view text);
/// Reads the text as the device's local time.
std::uint32_t TimeSqlToPhp(std::string_view text);

} // namespace lib::Common
