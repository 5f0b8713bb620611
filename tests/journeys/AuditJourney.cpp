#include "lib/locale/Loc.h"
#include "platform/core/Text.h"
#include "support/Accounts.h"
#include "support/Journey.h"
#include "tovan/model/GeneticsClass.h"

#include <fmt/format.h>

namespace {

using support::Journey;

/// A player some way into the game: a koi past level 10, another to breed with, an egg, pearls and dragon points.
support::JourneyOptions seasonedPlayer(const std::string& language, int width)
{
    const support::Koi grown{.xp = tovan::GeneticsClass::MinXpFromLevel(12)};
    const support::Koi spare{.id = 3, .look = {5, 1, 6}};
    core::Value account =
        core::parseJson(support::accountWith({grown, spare}, R"({"pc": 1234, "dp": 56, "fishSlots": 4})"));
    account.set("eggs", support::eggsOf(grown, spare, {600}));
    return {.account = core::toJson(account), .width = width, .settings = core::Value::Map{{"language", language}}};
}

/// The main menu's buttons by their English labels and ids, in the order they stand.
const std::pair<const char*, const char*> MENU_DOORS[] = {
    {"My Koi", "IDS_MY_KOI"},     {"Eggs", "IDS_EGGS"}, {"Collection", "IDS_COLLECTION"},
    {"Dragons", "IDS_DRAGONS"},   {"Shop", "IDS_SHOP"}, {"Awards", "IDS_ACHIEVEMENTS"},
    {"Settings", "IDS_SETTINGS"}, {"Help", "IDS_HELP"}, {"Inbox", "IDS_INBOX"},
    {"Ranking", "IDS_RANKING"},   {"News", "IDS_NEWS"}, {"Orvane", "IDS_ORVANE"},
};

class AuditJourney : public testing::TestWithParam<std::tuple<std::string, int>> {
protected:
    /// Lets the screen come to rest, then fails with every problem that the audit finds on it.
    void expectClean(Journey& journey, std::string_view sight)
    {
        journey.wait(1.5);
        const auto& [language, width] = GetParam();
        journey.shot(fmt::format("audit-{}-{}-{}", language, width, sight));
        std::vector<std::string> problems;
        const core::Value audit = journey.play("audit");
        for (const core::Value& problem : audit["problems"].items())
            problems.push_back(problem["message"].toText());
        EXPECT_TRUE(problems.empty()) << fmt::format("{} at {} in {}: {} problems\n  ", sight, width, language,
                                                     problems.size())
                                      << core::join(problems, "\n  ");
    }
};

TEST_P(AuditJourney, ThePondTheMenuAndEveryScreenOfTheMenuShowTheirTextsWhole)
{
    const auto& [language, width] = GetParam();
    Journey journey(seasonedPlayer(language, width));
    journey.start();
    ASSERT_EQ(journey.screen(), "pond");
    expectClean(journey, "pond");

    journey.play("key back");
    journey.waitFor([&] { return journey.screen() == "mainMenu"; }, 2, "the menu");
    expectClean(journey, "mainMenu");

    for (const auto& [english, id] : MENU_DOORS) {
        journey.press(core::trim(lib::Loc::T(english, id)));
        journey.waitFor([&] { return journey.screen() != "mainMenu"; }, 2, english);
        expectClean(journey, journey.screen());
        journey.play("key back");
        journey.waitFor([&] { return journey.screen() == "mainMenu"; }, 2, "the menu");
        journey.wait(1);
    }
}

const std::string LANGUAGES[] = {"en", "de", "fr", "it", "es", "pt_BR", "ja", "ko", "th", "zh_CN", "zh_TW"};

INSTANTIATE_TEST_SUITE_P(In, AuditJourney, testing::Combine(testing::ValuesIn(LANGUAGES), testing::Values(428, 570)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

} // namespace
