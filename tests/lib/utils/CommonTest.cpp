/*
 * Pins the text, number, array, angle and debug-output helpers of lib::Common to exact results.
 * The tests are mostly direct calls compared with fixed answers and need no set-up. The last two
 * flip the shared switches allowDebug and allowTrace and turn them off again at the end, so a test
 * that runs later starts with both off.
 */
#include "lib/utils/Common.h"

#include "lib/locale/Loc.h"
#include "platform/core/Json.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace lib::Common {

TEST(Common, DelaysChangeUnitAndRoundHalvesUp)
{
    // The rows sit on the edges between units: 90 s is 1.5 minutes and rounds up to 2, 129600 s is
    // 1.5 days and gives 2 d. The wording changes unit early, already at 55 seconds, while the
    // short form keeps its unit and says 60 m for 3599 s.
    const struct {
        int seconds;
        const char *words, *full, *brief, *timeCode;
    } cases[] = {
        {0, "now", "0 s", "0 s", "0:00"},
        {54, "54 seconds", "54 s", "54 s", "0:54"},
        {55, "1 minute", "55 s", "55 s", "0:55"},
        {90, "2 minutes", "1 m 30 s", "2 m", "1:30"},
        {3299, "55 minutes", "54 m 59 s", "55 m", "54:59"},
        {3599, "1 hour", "59 m 59 s", "60 m", "59:59"},
        {3725, "1 hour", "1 h 2 m 5 s", "1 h", "1:02:05"},
        {82799, "23 hours", "22 h 59 m 59 s", "23 h", "22:59:59"},
        {86399, "1 day", "23 h 59 m 59 s", "24 h", "23:59:59"},
        {129600, "2 days", "2 d", "2 d", "2 d"},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(DelayToString(expected.seconds), expected.words);
        EXPECT_EQ(DelayToFullString(expected.seconds), expected.full);
        EXPECT_EQ(DelayToShortString(expected.seconds), expected.brief);
        EXPECT_EQ(DelayToTimeCode(expected.seconds), expected.timeCode);
    }
    EXPECT_EQ(TimePhpToSql(1'700'000'000), "2023-11-14 22:13:20");
    EXPECT_EQ(TimeSqlToPhpUTC("2023-11-14 22:13:20"), 1'700'000'000U);
    EXPECT_EQ(TimeSqlToPhp(""), 0U);
}

TEST(Common, NumbersAndPricesFollowTheLocale)
{
    EXPECT_EQ(AmountToString(1234567), "1,234,567");
    EXPECT_EQ(format(1234.5, 2, {.decimalSeparator = "'", .groupingSeparator = " ", .suffix = "!"}), "1 234'50!");
    // The second argument is the least number of decimals, not the most: 4.99 with 0 keeps both
    // digits, while 45 with 2 is padded to 45.00.
    EXPECT_EQ(PriceToString(4.99, 0, "en_US", "USD"), "$4.99");
    EXPECT_EQ(PriceToString(45, 2, "en_US", "SEK"), "45.00kr");
    EXPECT_EQ(PriceToString(4.5, 1, "en_US", "EUR"), "€4.5");
    EXPECT_EQ(PriceToString(4, 0, "en_US", "XYZ"), "?4");

    // Constructing this object is enough to switch the free functions below to German separators
    // and ordinals, though nothing uses it by name.
    const Loc german("de-DE", "nowhere");
    EXPECT_EQ(NumberToString(1234.5, 1), "1.234,5");
    EXPECT_EQ(AddOrdinalSuffix(2), "2.");
}

TEST(Common, Texts)
{
    std::string ordinals;
    for (const int number : {0, 1, 2, 3, 4, 11, 13, 21, 22, 111})
        ordinals += AddOrdinalSuffix(number) + " ";
    EXPECT_EQ(ordinals, "0th 1st 2nd 3rd 4th 11th 13th 21st 22nd 111th ");
    EXPECT_EQ(MakeHtmlSafe("<a b='&amp;'>"), "&lt;a b=&apos;&amp;amp;&apos;&gt;");
    EXPECT_EQ(Trim("\x01 Kō \n"), "Kō");
    // The width counts characters, not bytes, and the pad is added whole: the text grows from 1 to
    // 3 to 5 characters, past the wanted 4. Counted in bytes, ō would be 2 and one pad would do.
    EXPECT_EQ(LeftPad("ō", "ab", 4), "ababō");
    EXPECT_EQ(ZeroPad(7, 2) + ZeroPad(123, 2), "07123");
}

TEST(Common, ArraysAndAngles)
{
    core::Value::List items{"a", 1, "a", "1", "a"};
    RemoveDuplicates(items);
    EXPECT_EQ(core::toJson(items), R"(["a",1,"1"])");
    // Keys become indices: the gap at 1 is filled with 0, "x" reads as 0 and "7.9" is cut to 7.
    // The huge key and the one that is no number are left out.
    EXPECT_EQ(ObjectToIntArray(core::parseJson(R"({"2":"7.9","0":"x","4000000000":1,"name":3})")),
              (std::vector{0, 0, 7}));

    EXPECT_DOUBLE_EQ(NormaliseAngle(3 * HALF_PI), -HALF_PI);
    EXPECT_EQ(NormaliseAngle(PI), PI);
    EXPECT_EQ(NormaliseAngle(-PI), -PI);
}

TEST(Common, OnlyEnabledChannelsAreLoggedAndOnlyWhenSwitchedOn)
{
    OutputAppendText("off", LOG_GAME_ERROR);
    allowDebug = true;
    OutputAppendText("default channel");
    OutputAppendText("kept", LOG_GAME_SERVER);
    allowDebug = false;
    EXPECT_EQ(GetDebugText(), "\nkept [LOG_GAME_SERVER]");

    std::string listing;
    DebugPrintObjectKeyValues(core::parseJson(R"({"code":4,"why":{"text":"no"}})"), 1, LOG_SOCIAL, &listing);
    EXPECT_EQ(listing, "code:4,why:[object],text:no");
}

TEST(Common, TracingToAFullDiskGoesOnQuietly)
{
    // Text still buffered must reach the real stderr before the descriptor is swapped. Writes to
    // /dev/full fail as on a full disk.
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    dup2(full, STDERR_FILENO);
    allowTrace = true;
    // An assertion that returned from the test here would leave stderr pointing at the full
    // device, so this check lets the test go on to the restoring lines.
    EXPECT_NO_THROW(OutputAppendText("lost", LOG_GAME_ERROR));
    allowTrace = false;
    dup2(kept, STDERR_FILENO);
    close(full);
    close(kept);
}

} // namespace lib::Common
