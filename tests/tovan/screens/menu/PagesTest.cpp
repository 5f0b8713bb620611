/*
 * Checks two readers of incoming text without starting the game: ParseNewsPage, which cuts a page
 * into items of heading, banner and body, and the support log, which turns rows of messages into
 * one readable text. Both leave out incomplete entries.
 */
#include "lib/utils/Base64.h"
#include "platform/core/Json.h"
#include "platform/host/Html.h"
#include "tovan/screens/menu/NewsPage.h"
#include "tovan/screens/menu/SupportLog.h"

#include <gmock/gmock.h>

namespace {

using namespace tovan;

const std::vector<std::string> HOSTS{"good.invalid", "127.0.0.1:80"};
const std::string SPAN = R"(<span class="heading">)";

TEST(NewsPage, CutsBlocksAtTheirBanners)
{
    // The first banner ends the heading and a second one ends the body, so "Lost" is dropped. Text
    // before the first div and the unclosed last block yield nothing, and a block without a banner
    // is all heading.
    const auto items =
        ParseNewsPage("junk<div a>One<img src='http://good.invalid/1.png'  />\nFirst</div>\n"
                      "<div b>Two</div>"
                      "<div c>Three<img src=\"http://127.0.0.1:80/3\">Third<img src='http://good.invalid/4'>Lost</div>"
                      "<div d>Never closed",
                      HOSTS);
    EXPECT_THAT(items, testing::ElementsAre(NewsItem{SPAN + "<div a>One", "http://good.invalid/1.png", "\nFirst</div>"},
                                            NewsItem{SPAN + "<div b>Two</div>"},
                                            NewsItem{SPAN + "<div c>Three", "http://127.0.0.1:80/3", "Third"}));
}

TEST(NewsPage, TakesNoBannerFromElsewhereButStillEndsTheHeadingThere)
{
    // Several of these come close to an allowed host: another scheme, a longer name, a port 8080
    // that begins with 80, or an X where the dot of a pattern would match.
    for (const std::string url : {"https://good.invalid/a", "http://good.invalid.evil.invalid/a",
                                  "http://good.invalid@evil.invalid/a", "http://evil.invalid/http://good.invalid/a",
                                  "http://goodXinvalid/a", "http://127.0.0.1:8080/a", "file:///etc/passwd", ""}) {
        const std::string block = "<div a>Head<img src='" + url + "'>Body<img src='" + url + "'>More</div>";
        EXPECT_THAT(ParseNewsPage(block, HOSTS),
                    testing::ElementsAre(NewsItem{SPAN + "<div a>Head", "", "Body<img src='" + url + "'>More</div>"}))
            << url;
    }
    // A refused picture before an allowed one belongs to the heading, as ever.
    EXPECT_THAT(
        ParseNewsPage("<div a>Head<img src='http://evil.invalid/a'>Still<img src='http://good.invalid/b'>Body</div>",
                      HOSTS),
        testing::ElementsAre(NewsItem{SPAN + "<div a>Head<img src='http://evil.invalid/a'>Still",
                                      "http://good.invalid/b", "Body</div>"}));
}

TEST(SupportLog, ShowsCompleteRowsOldestFirstAndAsWritten)
{
    const auto row = [](core::Value admin, std::string_view text, core::Value created) {
        return core::Value::Map{{"admin", admin}, {"text", lib::Base64::encode(text, true)}, {"created", created}};
    };
    constexpr int NOW = 1'000'000'004;
    // Rows come newest first and are shown in reverse. Measured from NOW the ages are 4, 30 and
    // 7200 seconds, hence "Recently", "30 seconds" and "2 hours". The row without a created time
    // is left out, and the values may be text or numbers.
    const core::Value::List rows{row("1", "1 < 2 & <b>so</b>\non", "1000000000"), row("0", "Before", "999999974"),
                                 core::Value::Map{{"admin", 1}, {"text", "eA=="}}, row(0, "Long ago", NOW - 7200)};
    const core::Value answer = core::Value::Map{{"result", "ok"}, {"data", core::toJson(rows)}};
    const auto history = CommandAnswer::SupportHistory::Read(answer);
    // Goes back from HTML to plain text, so the tags in the message come out as written only if
    // they were escaped.
    EXPECT_THAT(host::htmlToPlainText(SupportLog::FormatHistory(history.messages, NOW)),
                testing::StartsWith("You (2 hours):\nLong ago\n\nYou (30 seconds):\nBefore\n\n"
                                    "Support (Recently):\n1 < 2 & <b>so</b>\non"));
}

} // namespace
