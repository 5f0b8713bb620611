#include "lib/locale/Loc.h"
#include "platform/core/Form.h"
#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "server/Office.h"
#include "support/Accounts.h"
#include "support/Audit.h"
#include "support/Hunter.h"
#include "support/Journey.h"
#include "tovan/model/GeneticsClass.h"
#include "tovan/model/protocol/CommandAnswer.h"
#include "tovan/model/protocol/ServerCommand.h"
#include "tovan/pond/PondBreeding.h"
#include "tovan/pond/ScreenPondClass.h"
#include "tovan/shell/ScreenTable.h"

#include <fmt/format.h>

#include <array>
#include <set>
#include <span>

namespace {

using support::Journey;
using support::Koi;

// Level 12 begins one past the curve's whole part at 12, which is still level 11.
const Koi GROWN{.xp = tovan::GeneticsClass::MinXpFromLevel(12) + 10};
const Koi SPARE{.id = 3, .look = {5, 1, 6}};
/// Its egg completes the common half of the first pattern, of which the account holds the other fifteen colours.
const Koi PLAIN{.id = 4, .look = {0, 0, 0}};

/// A player some way into the game: a koi past level 10, another to give away, one egg incubating and one ready,
/// collections and dragons, a gift in the inbox, pearls, and dragon points a few short of the last collector's pattern.
support::JourneyOptions seasonedPlayer(const std::string& language, int width)
{
    core::Value account = core::parseJson(support::accountWith({GROWN, SPARE}, R"({"pc": 1234, "dp": 46,
        "fishSlots": 4, "collection": ["0~f0f0f0e", "5~24"], "dragons": ["0~f0f0f0b", "7~1"],
        "inboxData": "ORV__1~2~0~2^8^2~1^9^1~0^10^0~3^7^3~0~100~0~1700000000~1-0^0-0^0-0^0-0_1700000000"})"));
    core::Value::List eggs = support::eggsOf(PLAIN, PLAIN, {1'000'000}).items();
    core::Value incubating = support::eggsOf(GROWN, SPARE, {600}).items().front();
    incubating.set("egid", 2);
    eggs.push_back(std::move(incubating));
    account.set("eggs", std::move(eggs));
    return {.account = core::toJson(account), .width = width, .settings = core::Value::Map{{"language", language}}};
}

/// The main menu's buttons by their English labels and ids, in the order they stand, and the screens they open.
constexpr std::tuple<const char*, const char*, const char*> MENU_DOORS[] = {
    {"My Koi", "IDS_MY_KOI", "fishSlots"},
    {"Eggs", "IDS_EGGS", "eggs"},
    {"Collection", "IDS_COLLECTION", "collectionPatterns"},
    {"Dragons", "IDS_DRAGONS", "dragonsPatterns"},
    {"Shop", "IDS_SHOP", "shop"},
    {"Awards", "IDS_ACHIEVEMENTS", "achievements"},
    {"Settings", "IDS_SETTINGS", "settings"},
    {"Help", "IDS_HELP", "help"},
    {"Inbox", "IDS_INBOX", "inbox"},
    {"Ranking", "IDS_RANKING", "ranking"},
    {"News", "IDS_NEWS", "news"},
    {"Orvane", "IDS_ORVANE", "orvane"},
};

/// A moment of a journey at which the audit looks: the screen that shows, and the pop-up on top, if any.
struct Sight {
    std::string_view name;
    std::string_view screen;
    std::string_view popup = {};
};

// Each test's sights, in the order it reaches them. Together they must show every screen of the screen table.

/// The pond, the menu, the screen behind each of its buttons, and the alert of the back key that would quit.
constexpr auto MENU_ROUTE = [] {
    std::array<Sight, std::size(MENU_DOORS) + 3> route{};
    route.front() = {"pond", "pond"};
    route[1] = {"mainMenu", "mainMenu"};
    for (std::size_t i = 0; i < std::size(MENU_DOORS); ++i)
        route[i + 2] = {std::get<2>(MENU_DOORS[i]), std::get<2>(MENU_DOORS[i])};
    route.back() = {"quit-alert", "mainMenu", "Alert"};
    return route;
}();

const Sight BEYOND_THE_MENU_ROUTE[] = {
    {"slot-alert", "fishSlots", "Alert"},
    {"fishDetail", "fishDetail"},
    {"shopSpeedBoost", "shopSpeedBoost"},
    {"shopAgilityBoost", "shopAgilityBoost"},
    {"gift-refused-alert", "fishDetail", "Alert"},
    {"release-alert", "fishDetail", "Alert"},
    {"giftKoi", "giftKoi"},
    {"eggDetail-incubating", "eggDetail"},
    {"release-egg-alert", "eggDetail", "Alert"},
    {"collectionColours", "collectionColours"},
    {"dragonsColours", "dragonsColours"},
    {"shopPearls", "shopPearls"},
    {"shopBoosts", "shopBoosts"},
    {"shopChooseNormalPattern", "shopChooseNormalPattern"},
    {"shopRandomKoi", "shopRandomKoi"},
    {"shopChooseCollectorsPattern", "shopChooseCollectorsPattern"},
    {"pearls-popup", "shop", "PopupGetPearlsClass"},
    {"credits", "credits"},
    {"gift-accepted-alert", "inbox", "Alert"},
    {"eggDetail-ready", "eggDetail"},
    {"collection-rewards", "pond", "PopupRewardsClass"},
    {"collectors-pattern-popup", "pond", "PopupUnlockCollectorsPatternClass"},
};

const Sight POND_ROUTE[] = {
    {"gem-sheet", "pond", "PopupUnlockLevelClass"},
    {"gem-sheet-alert", "pond", "Alert"},
    {"level-up", "pond"},
    {"fishDetail-levelled-up", "fishDetail"},
    {"new-egg", "pond", "PopupNewEggClass"},
    {"feedback-alert", "pond", "Alert"},
    {"video-watched", "pond", "PopupVideoAdWatchedClass"},
    {"out-of-energy", "pond", "PopupOutOfEnergyClass"},
};

const Sight HELP_AND_FRIENDS_ROUTE[] = {
    {"support-log", "help", "PopupSupportClass"},
    // The pop-up's own alert, when its history is answered offline.
    {"support-offline-history", "help", "Alert"},
    // The social network's friends, from the ranking.
    {"connect-alert", "ranking", "Alert"},
    {"add-friends", "ranking", "PopupAddFriendsClass"},
    {"add-friend-unavailable", "ranking", "Alert"},
    // Support without a network.
    {"support-loading", "help", "PopupSupportClass"},
    {"support-no-connection", "help", "Alert"},
};

const std::span<const Sight> ROUTES[] = {MENU_ROUTE, BEYOND_THE_MENU_ROUTE, POND_ROUTE, HELP_AND_FRIENDS_ROUTE};

class AuditJourney : public testing::TestWithParam<std::tuple<std::string, int>> {
protected:
    /// The test goes by these sights, each in its turn.
    void follow(std::span<const Sight> route) { _route = route; }

    void TearDown() override
    {
        if (!HasFailure())
            for (const Sight& missed : _route.subspan(_reached))
                ADD_FAILURE() << "The route's sight " << missed.name << " was never reached";
    }

    /// Lets the screen come to rest, checks that it is the route's next sight, then fails with every problem that the
    /// audit finds on it.
    void expectClean(Journey& journey, std::string_view sight)
    {
        journey.wait(1.5);
        ASSERT_LT(_reached, _route.size()) << sight << " is not on the route";
        const Sight& expected = _route[_reached++];
        ASSERT_EQ(sight, expected.name) << "out of the route's order";
        ASSERT_EQ(journey.screen(), expected.screen) << sight;
        const auto shown = popups(journey);
        ASSERT_EQ(shown.empty() ? "" : shown.back(), expected.popup) << sight;
        const auto& [language, width] = GetParam();
        EXPECT_TRUE(support::ShowsItsTextsWhole(journey, fmt::format("audit-{}-{}-{}", language, width, sight)));
    }

    /// Presses the control whose label has that id, in the player's language.
    static void pressText(Journey& journey, const char* english, const char* id)
    {
        journey.press(core::trim(lib::Loc::T(english, id)));
    }

    /// Taps the control that `look` lists at that place: rows and buttons in their order on the screen, those of an
    /// alert from "Yes" on.
    static void tapControl(Journey& journey, std::size_t index)
    {
        const core::Value look = journey.look();
        const core::Value::List& controls = look["controls"].items();
        if (index >= controls.size())
            throw std::runtime_error(fmt::format("{} has no control {}", journey.screen(), index));
        journey.tap(controls[index]["x"].toNumber(), controls[index]["y"].toNumber());
    }

    static std::vector<std::string> popups(Journey& journey)
    {
        std::vector<std::string> names;
        const core::Value look = journey.look();
        for (const core::Value& popup : look["popups"].items())
            names.push_back(popup.toText());
        return names;
    }

    /// Does it, then waits until that screen is shown.
    static void reach(Journey& journey, const std::string& screen, const std::function<void()>& action)
    {
        action();
        journey.waitFor([&] { return journey.screen() == screen; }, 2, screen);
        journey.wait(1);
    }

    /// Does it, then waits until the pop-up of that class is on top.
    static void raise(Journey& journey, std::string_view popup, const std::function<void()>& action)
    {
        action();
        journey.waitFor(
            [&] {
                const auto shown = popups(journey);
                return !shown.empty() && shown.back() == popup;
            },
            30, popup);
    }

    /// Goes back a screen at a time until the main menu shows.
    static void backToTheMenu(Journey& journey)
    {
        journey.waitFor(
            [&] {
                if (journey.screen() == "mainMenu")
                    return true;
                journey.play("key back\n wait 0.6");
                return false;
            },
            10, "the menu");
        journey.wait(0.5);
    }

private:
    std::span<const Sight> _route;
    std::size_t _reached = 0;
};

TEST_P(AuditJourney, ThePondTheMenuAndEveryScreenOfTheMenuShowTheirTextsWhole)
{
    const auto& [language, width] = GetParam();
    follow(MENU_ROUTE);
    Journey journey(seasonedPlayer(language, width));
    journey.start();
    expectClean(journey, "pond");

    journey.play("key back");
    journey.waitFor([&] { return journey.screen() == "mainMenu"; }, 2, "the menu");
    expectClean(journey, "mainMenu");

    for (const auto& [english, id, screen] : MENU_DOORS) {
        journey.press(core::trim(lib::Loc::T(english, id)));
        journey.waitFor([&] { return journey.screen() != "mainMenu"; }, 2, english);
        expectClean(journey, screen);
        journey.play("key back");
        journey.waitFor([&] { return journey.screen() == "mainMenu"; }, 2, "the menu");
        journey.wait(1);
    }
    raise(journey, "Alert", [&] { journey.play("key back"); });
    expectClean(journey, "quit-alert");
    tapControl(journey, 1);
}

TEST_P(AuditJourney, TheScreensBeyondTheMenuShowTheirTextsWhole)
{
    follow(BEYOND_THE_MENU_ROUTE);
    const auto& [language, width] = GetParam();
    Journey journey(seasonedPlayer(language, width));
    journey.start();
    journey.play("key back\n wait 1");

    // The koi: the list, the details of the grown koi and its boosts, and the spare koi's gift screen.
    reach(journey, "fishSlots", [&] { pressText(journey, "My Koi", "IDS_MY_KOI"); });
    raise(journey, "Alert", [&] { pressText(journey, "Add koi slot", "IDS_FISH_SLOTS_UNLOCK"); });
    expectClean(journey, "slot-alert");
    tapControl(journey, 1);
    reach(journey, "fishDetail", [&] { tapControl(journey, 0); });
    expectClean(journey, "fishDetail");
    reach(journey, "shopSpeedBoost", [&] { journey.press("speedBoost"); });
    expectClean(journey, "shopSpeedBoost");
    reach(journey, "fishDetail", [&] { journey.play("key back"); });
    reach(journey, "shopAgilityBoost", [&] { journey.press("agilityBoost"); });
    expectClean(journey, "shopAgilityBoost");
    reach(journey, "fishDetail", [&] { journey.play("key back"); });
    raise(journey, "Alert", [&] { pressText(journey, "Gift", "IDS_GIFT_FISH"); });
    expectClean(journey, "gift-refused-alert");
    tapControl(journey, 0);
    raise(journey, "Alert", [&] { pressText(journey, "Release", "IDS_RELEASE_FISH"); });
    expectClean(journey, "release-alert");
    tapControl(journey, 1);
    reach(journey, "fishSlots", [&] { journey.play("wait 0.5\n key back"); });
    reach(journey, "fishDetail", [&] { tapControl(journey, 1); });
    reach(journey, "giftKoi", [&] { pressText(journey, "Gift", "IDS_GIFT_FISH"); });
    expectClean(journey, "giftKoi");
    backToTheMenu(journey);

    // The incubating egg, and the colours of a pattern and of a dragon.
    reach(journey, "eggs", [&] { pressText(journey, "Eggs", "IDS_EGGS"); });
    reach(journey, "eggDetail", [&] { tapControl(journey, 1); });
    expectClean(journey, "eggDetail-incubating");
    raise(journey, "Alert", [&] { pressText(journey, "Release Egg", "IDS_EGG_DETAIL_RELEASE_EGG"); });
    expectClean(journey, "release-egg-alert");
    tapControl(journey, 1);
    backToTheMenu(journey);
    reach(journey, "collectionPatterns", [&] { pressText(journey, "Collection", "IDS_COLLECTION"); });
    reach(journey, "collectionColours", [&] { tapControl(journey, 0); });
    expectClean(journey, "collectionColours");
    backToTheMenu(journey);
    reach(journey, "dragonsPatterns", [&] { pressText(journey, "Dragons", "IDS_DRAGONS"); });
    reach(journey, "dragonsColours", [&] { tapControl(journey, 0); });
    expectClean(journey, "dragonsColours");
    backToTheMenu(journey);

    // Every list of the shop, and the pearls' pop-up.
    reach(journey, "shop", [&] { pressText(journey, "Shop", "IDS_SHOP"); });
    for (const auto& [door, screen] : {std::pair{0, "shopPearls"},
                                       {1, "shopBoosts"},
                                       {2, "shopChooseNormalPattern"},
                                       {3, "shopChooseCollectorsPattern"}}) {
        reach(journey, screen, [&] { tapControl(journey, door); });
        expectClean(journey, screen);
        if (door == 2) {
            reach(journey, "shopRandomKoi", [&] { tapControl(journey, 0); });
            expectClean(journey, "shopRandomKoi");
            reach(journey, screen, [&] { journey.play("key back"); });
        }
        reach(journey, "shop", [&] { journey.play("wait 0.5\n key back"); });
        journey.wait(0.5);
    }
    raise(journey, "PopupGetPearlsClass", [&] { journey.press("pearlBox"); });
    expectClean(journey, "pearls-popup");
    journey.play("press closeButton\n wait 1");
    backToTheMenu(journey);

    // The credits, and the gift of the inbox taken.
    reach(journey, "orvane", [&] { pressText(journey, "Orvane", "IDS_ORVANE"); });
    reach(journey, "credits", [&] { pressText(journey, "Credits", "IDS_ORVANE_DEVELOPER_CREDITS"); });
    expectClean(journey, "credits");
    backToTheMenu(journey);
    reach(journey, "inbox", [&] { pressText(journey, "Inbox", "IDS_INBOX"); });
    raise(journey, "Alert", [&] { tapControl(journey, 1); });
    expectClean(journey, "gift-accepted-alert");
    reach(journey, "fishSlots", [&] { tapControl(journey, 0); });
    journey.wait(1);
    backToTheMenu(journey);

    // The ready egg hatches into the colour that completes a collection.
    reach(journey, "eggs", [&] { pressText(journey, "Eggs", "IDS_EGGS"); });
    reach(journey, "eggDetail", [&] { tapControl(journey, 0); });
    expectClean(journey, "eggDetail-ready");
    reach(journey, "pond", [&] { journey.press("hatchKoiButton"); });
    raise(journey, "PopupRewardsClass", [] {});
    expectClean(journey, "collection-rewards");
    raise(journey, "PopupUnlockCollectorsPatternClass", [&] { tapControl(journey, 0); });
    expectClean(journey, "collectors-pattern-popup");
    tapControl(journey, 1);
    journey.wait(1);
}

TEST_P(AuditJourney, ThePopUpsOfThePondShowTheirTextsWhole)
{
    follow(POND_ROUTE);
    const auto& [language, width] = GetParam();
    {
        // One meal short of level 12, with a portal's gems still to craft.
        support::JourneyOptions options = seasonedPlayer(language, width);
        options.account = support::accountWith({{.xp = tovan::GeneticsClass::MinXpFromLevel(12) - 1}, SPARE});
        Journey journey(options);
        journey.start();
        raise(journey, "PopupUnlockLevelClass", [&] { journey.press("gemButton"); });
        expectClean(journey, "gem-sheet");
        raise(journey, "Alert", [&] { pressText(journey, "Activate", "IDS_UNLOCK_LEVEL_ACTIVATE_BUTTON"); });
        expectClean(journey, "gem-sheet-alert");
        journey.play("key back\n wait 0.5\n key back\n wait 1");
        ASSERT_TRUE(popups(journey).empty());

        support::Hunter(journey).huntUntil([&] { return journey.look()["pond"]["koi"]["level"].toInt() == 12; }, 120);
        const std::string levelUp{core::trim(lib::Loc::T("Level up", "IDS_INFO_PANEL_LEVEL_UP"))};
        journey.waitFor([&] { return journey.shows(levelUp); }, 30, "the level-up panel");
        journey.wait(0.5);
        expectClean(journey, "level-up");
        reach(journey, "fishDetail", [&] { journey.press(levelUp); });
        expectClean(journey, "fishDetail-levelled-up");
    }
    {
        // One meal short of the middle of level 4, where a partner is sure to come. The game asks the player of a first
        // koi for feedback once an egg has been seen to.
        support::JourneyOptions options = seasonedPlayer(language, width);
        options.account = support::accountWith(
            {{.id = 1, .xp = static_cast<int>(std::ceil(tovan::GeneticsClass::MidLevelXp(4))) - 1}},
            R"({"pc": 50, "fishSlots": 4, "achievements": 2147483647})");
        Journey journey(options);
        journey.start();
        support::Hunter hunter(journey);
        hunter.huntUntil([&] { return journey.look()["pond"]["partner"].has("x"); }, 120);
        raise(journey, "PopupNewEggClass",
              [&] { hunter.wooUntil([] { return tovan::ScreenPondClass::Obj->Breeding().IsMating(); }); });
        expectClean(journey, "new-egg");

        pressText(journey, "Add to Egg list", "IDS_NEW_EGG_ADD_TO_EGG_LIST_BUTTON");
        const std::string feedback{core::trim(lib::Loc::T("Feedback", "IDS_INFO_PANEL_FEEDBACK_TITLE"))};
        journey.waitFor([&] { return journey.shows(feedback); }, 30, "the feedback panel");
        raise(journey, "Alert", [&] { journey.press(feedback); });
        expectClean(journey, "feedback-alert");
        raise(journey, "PopupSupportClass", [&] { pressText(journey, "Support", "IDS_HELP_SUPPORT"); });
        journey.play("wait 1\n press closeButton\n wait 1");

        // The first line of the pearls' row that plays a video, then the whole video.
        const std::string earn =
            core::split(lib::Loc::T("Earn Pearls\n(Watch videos)", "IDS_PEARLS_DESCRIPTION_9"), "\n").front();
        raise(journey, "PopupGetPearlsClass", [&] { journey.press("pearlBox"); });
        journey.wait(1);
        raise(journey, "PopupVideoAdWatchedClass", [&] { journey.press(core::trim(earn)); });
        expectClean(journey, "video-watched");
        pressText(journey, "No", "IDS_NO");
        journey.play("wait 1\n press closeButton\n wait 1");
        ASSERT_TRUE(popups(journey).empty());

        // No part of the game opens it, so the test opens it as the pond does.
        raise(journey, "PopupOutOfEnergyClass", [] { tovan::ScreenPondClass::Obj->ShowOutOfEnergyPopup(); });
        expectClean(journey, "out-of-energy");
        pressText(journey, "Continue", "IDS_OOE_CONTINUE_BUTTON");
        journey.wait(1);
    }
}

TEST_P(AuditJourney, TheSupportAndTheAddFriendsPopUpsShowTheirTextsWhole)
{
    follow(HELP_AND_FRIENDS_ROUTE);
    const auto& [language, width] = GetParam();
    Journey journey(seasonedPlayer(language, width));
    journey.start();
    journey.play("key back\n wait 1");

    // A message of the player's, and some minutes later an operator's reply.
    reach(journey, "help", [&] { pressText(journey, "Help", "IDS_HELP"); });
    const auto openSupport = [&] {
        raise(journey, "PopupSupportClass", [&] { pressText(journey, "Support", "IDS_HELP_SUPPORT"); });
    };
    openSupport();
    journey.play("wait 1\n press emailInput\n type koi.keeper@pond.invalid\n press messageInput\n"
                 "type My koi 🐠 swims in circles around the lotus and will not eat. Is it ill? "
                 "🎏🐉👨‍👩‍👧🇯🇵");
    pressText(journey, "Send", "IDS_SUPPORT_SEND_BUTTON");
    journey.play("wait 1\n press closeButton\n wait 1\n skip 180");
    server::Office({.home = journey.home(), .data = journey.device().settings().assets / "data"},
                   journey.device().scheduler().clock(), 1)
        .replyToSupport(journey.deviceId(),
                        "It is only curious. Koi circle what is new to them, and it will eat again.");
    openSupport();
    journey.waitFor([&] { return journey.shows("It is only curious"); }, 5, "the operator's reply");
    expectClean(journey, "support-log");
    // What the player types is audited as any other text: a character that no font has is found there too.
    const core::Value typed = journey.play("press messageInput\n type and \u0378\n wait 0.5\n audit");
    ASSERT_EQ(typed["problems"].items().size(), 1);
    EXPECT_EQ(typed["problems"][0]["problem"], core::Value("missing"));
    EXPECT_EQ(typed["problems"][0]["texts"][0], core::Value("and \u0378"));
    journey.play("press closeButton\n wait 1");

    // The history as the game's offline stand-in answers it, when the connection goes as the pop-up opens.
    journey.intercept([](const host::HttpRequest& request) -> std::optional<host::HttpResponse> {
        if (request.url.find(tovan::ServerCommand::GET_SUPPORT_HISTORY) == std::string::npos)
            return std::nullopt;
        return host::HttpResponse{.body =
                                      core::encodeForm(tovan::CommandAnswer::SupportHistory{.offline = true}.Value())};
    });
    raise(journey, "Alert", [&] { pressText(journey, "Support", "IDS_HELP_SUPPORT"); });
    expectClean(journey, "support-offline-history");
    tapControl(journey, 0);
    journey.wait(1);
    journey.intercept({});
    ASSERT_TRUE(popups(journey).empty()) << "the alert's Ok closes the pop-up";
    backToTheMenu(journey);

    // The ranking's "Add" asks to connect to the social network, whose friends then show.
    reach(journey, "ranking", [&] { pressText(journey, "Ranking", "IDS_RANKING"); });
    const std::string add{core::trim(lib::Loc::T("Add", "IDS_ADD"))};
    journey.waitFor([&] { return journey.shows(add); }, 5, "the ranking");
    raise(journey, "Alert", [&] { journey.press(add); });
    expectClean(journey, "connect-alert");
    tapControl(journey, 0);
    raise(journey, "PopupAddFriendsClass", [&] {
        journey.wait(1);
        pressText(journey, "Log in", "IDS_LOCAL_LOG_IN");
    });
    expectClean(journey, "add-friends");
    // A friend chosen without a network: the pop-up closes, the request fails, and the ranking's next "Add" is
    // refused.
    journey.play("network off");
    journey.press(add);
    journey.wait(1);
    raise(journey, "Alert", [&] { journey.press(add); });
    expectClean(journey, "add-friend-unavailable");
    tapControl(journey, 0);
    journey.wait(1);
    backToTheMenu(journey);

    // Without a network the history never comes, and then the server client knows that it is offline.
    reach(journey, "help", [&] { pressText(journey, "Help", "IDS_HELP"); });
    openSupport();
    expectClean(journey, "support-loading");
    journey.play("press closeButton\n wait 1");
    raise(journey, "Alert", [&] { pressText(journey, "Support", "IDS_HELP_SUPPORT"); });
    expectClean(journey, "support-no-connection");
    tapControl(journey, 0);
    journey.wait(1);
}

TEST(AuditRoute, EveryScreenOfTheScreenTableHasASight)
{
    std::set<std::string_view> seen;
    for (const std::span<const Sight> route : ROUTES)
        for (const Sight& sight : route)
            seen.insert(sight.screen);
    std::vector<std::string> unseen;
    std::set<std::string_view> known;
    const std::vector<tovan::ScreenRow> table = tovan::ScreenTable();
    for (const tovan::ScreenRow& row : table) {
        known.insert(row.id);
        if (!seen.contains(row.id))
            unseen.push_back(row.id);
    }
    EXPECT_THAT(unseen, testing::IsEmpty()) << "screens of the screen table that the audit journey never shows";
    for (const std::string_view screen : seen)
        EXPECT_TRUE(known.contains(screen)) << "the route names a screen that the table lacks: " << screen;
}

const std::string LANGUAGES[] = {"en", "de", "fr", "it", "es", "pt_BR", "ja", "ko", "th", "zh_CN", "zh_TW"};

INSTANTIATE_TEST_SUITE_P(In, AuditJourney, testing::Combine(testing::ValuesIn(LANGUAGES), testing::Values(428, 570)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<0>(info.param), std::get<1>(info.param));
                         });

} // namespace
