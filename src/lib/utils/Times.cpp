/*
 * Puts delays into words or time codes, and converts between Unix seconds and SQL date texts. Each
 * delay function picks its units by fixed limits and then rounds or splits the seconds. The two
 * SQL readers share one parser and differ only in the function that turns the fields into a time.
 */
#include "lib/utils/Times.h"

#include "lib/locale/Loc.h"
#include "lib/utils/Amounts.h"

#include <fmt/chrono.h>

#include <cstdio>

namespace lib::Common {

namespace {

constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;

// Halves go up: 90 seconds are 2 minutes, as twice the remainder of 30 reaches 60.
int Rounded(int seconds, int unit)
{
    return seconds / unit + (2 * (seconds % unit) >= unit);
}

std::string Of(int amount, const std::string& unit)
{
    return AmountToString(amount) + " " + unit;
}

std::string ShortSeconds(int amount)
{
    return Of(amount, Loc::T("s", "IDS_TIME_SHORTSECONDS"));
}

std::string ShortMinutes(int amount)
{
    return Of(amount, Loc::T("m", "IDS_TIME_SHORTMINUTES"));
}

std::string ShortHours(int amount)
{
    return Of(amount, Loc::T("h", "IDS_TIME_SHORTHOURS"));
}

std::uint32_t ReadSqlTime(std::string_view text, std::time_t (*toUnixSeconds)(std::tm*))
{
    // The -1 leaves it to `mktime` to work out whether daylight saving time applies.
    std::tm time{.tm_isdst = -1};
    // The date alone is enough and is read as midnight; fewer than three fields give 0.
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &time.tm_year, &time.tm_mon, &time.tm_mday,
                    &time.tm_hour, &time.tm_min, &time.tm_sec) < 3)
        return 0;
    // `std::tm` counts years from 1900 and months from 0.
    time.tm_year -= 1900;
    time.tm_mon -= 1;
    return static_cast<std::uint32_t>(toUnixSeconds(&time));
}

} // namespace

std::string DelayToString(int seconds)
{
    if (seconds < 5)
        return Loc::T("now", "IDS_TIME_NOW");
    if (seconds < 55)
        return Of(seconds, Loc::T("seconds", "IDS_TIME_SECONDSS"));
    // The limit lies below a full hour, so rounding cannot reach 60 minutes: 3299 seconds make 55
    // minutes and 3300 already make 1 hour. The limit of 23 hours keeps "24 hours" out in the same
    // way.
    if (const int count = Rounded(seconds, MINUTE); seconds < 55 * MINUTE)
        return Of(count, count == 1 ? Loc::T("minute", "IDS_TIME_MINUTE") : Loc::T("minutes", "IDS_TIME_MINUTES"));
    if (const int count = Rounded(seconds, HOUR); seconds < 23 * HOUR)
        return Of(count, count == 1 ? Loc::T("hour", "IDS_TIME_HOUR") : Loc::T("hours", "IDS_TIME_HOURS"));
    const int count = Rounded(seconds, DAY);
    return Of(count, count == 1 ? Loc::T("day", "IDS_TIME_DAY") : Loc::T("days", "IDS_TIME_DAYS"));
}

std::string DelayToFullString(int seconds)
{
    if (seconds < MINUTE || seconds >= DAY)
        return DelayToShortString(seconds);
    const std::string hours = seconds < HOUR ? "" : ShortHours(seconds / HOUR) + " ";
    // Minutes stay even when they are zero: 3605 seconds split into 1, 0 and 5.
    return hours + ShortMinutes(seconds % HOUR / MINUTE) + " " + ShortSeconds(seconds % MINUTE);
}

std::string DelayToShortString(int seconds)
{
    if (seconds < MINUTE)
        return ShortSeconds(seconds);
    if (seconds < HOUR)
        return ShortMinutes(Rounded(seconds, MINUTE));
    if (seconds < DAY)
        return ShortHours(Rounded(seconds, HOUR));
    return Of(Rounded(seconds, DAY), Loc::T("d", "IDS_TIME_SHORTDAY"));
}

std::string DelayToTimeCode(int seconds)
{
    // Below a day the parts are cut, not rounded, and the leading one is not padded: 65 gives
    // "1:05".
    if (seconds < HOUR)
        return fmt::format("{}:{:02}", seconds / MINUTE, seconds % MINUTE);
    if (seconds < DAY)
        return fmt::format("{}:{:02}:{:02}", seconds / HOUR, seconds % HOUR / MINUTE, seconds % MINUTE);
    return Of(Rounded(seconds, DAY), Loc::T("d", "IDS_TIME_DAY"));
}

// Writes UTC, so `TimeSqlToPhpUTC` is the way back, not `TimeSqlToPhp`.
std::string TimePhpToSql(std::uint32_t unixSeconds)
{
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::time_t{unixSeconds}));
}

std::uint32_t TimeSqlToPhpUTC(std::string_view text)
{
    return ReadSqlTime(text, timegm);
}

std::uint32_t TimeSqlToPhp(std::string_view text)
{
    return ReadSqlTime(text, std::mktime);
}

} // namespace lib::Common
