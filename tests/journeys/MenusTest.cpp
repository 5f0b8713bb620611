/*
 * Goes through the main menu and the pages behind it: settings, help, support, news, the maker's
 * page and the credits. Most tests call openMenu(), drive the menus by scripted taps and then read
 * what is shown through journey.look(), whose controls and texts carry positions. Red dots are not
 * marked as such there, so dotOn() finds them by their place beside a button. Other checks look at
 * what left the game, namely requests, posted messages and opened links, or at what is still there
 * after a restart.
 */
#include "lib/audio/AudioClass.h"
#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "platform/host/Settings.h"
#include "platform/scene/Stage.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/ScrollText.h"
#include "server/Office.h"
#include "support/Journey.h"
#include "support/SceneTree.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"

#include <fmt/format.h>

namespace {

using support::Journey;
using namespace testing;

// Starts the journey too, so a test that restarts can call it again at once.
void openMenu(Journey& journey)
{
    journey.start();
    journey.play("key back\n wait 1");
    ASSERT_EQ(journey.screen(), "mainMenu");
}

/// What the red dot on the control with that name says, or nothing.
std::string dotOn(Journey& journey, std::string_view name, core::Size reach)
{
    const core::Value seen = journey.look();
    for (const core::Value& control : seen["controls"].items())
        for (const core::Value& text : seen["texts"].items()) {
            // A dot is a text of a single byte that lies to the right of the control's position
            // and above it, within reach. For a control at 100, 200 and a reach of 108 by 49, a
            // text at 180, 170 counts, being 80 to the right and 30 above. Longer labels are never
            // taken for a dot, and neither would a "10" be.
            const double right = text["x"].toNumber() - control["x"].toNumber();
            const double above = control["y"].toNumber() - text["y"].toNumber();
            if (control["name"].toText() == name && text["text"].toText().size() == 1 && right > 0 &&
                right < reach.width && above > 0 && above < reach.height)
                return text["text"].toText();
        }
    return "";
}
// How far a dot may lie from its button's position. Too wide a reach would pick up the dot of a
// neighbour.
constexpr core::Size MAIN_BUTTON{108, 49}, SMALL_BUTTON{34, 45};

// Counts the loaders that have their picture, not merely those that exist. The cast gives null for
// other objects, which are passed over.
int LoadedPictures(const scene::DisplayObject& tree)
{
    int count = 0;
    support::Visit(tree, [&](const scene::DisplayObject& object) {
        if (const auto* loader = dynamic_cast<const ui::ImageLoader*>(&object))
            count += loader->isLoaded() ? 1 : 0;
    });
    return count;
}

TEST(Menus, EveryPageOpensAndLeadsBack)
{
    for (const int width : {428, 570}) {
        Journey journey({.account = Journey::ADULT_KOI, .width = width});
        openMenu(journey);
        journey.shot(fmt::format("mainMenu-{}", width));
        EXPECT_TRUE(journey.shows(journey.game().GameData().CurrentPondFish()->DisplayName()));
        for (const std::string page : {"Settings", "Help", "News", "Orvane"}) {
            journey.play("press " + page + "\n wait 1");
            // Each screen's id is the page's label in lower case.
            EXPECT_EQ(journey.screen(), core::asciiLower(page));
            journey.shot(fmt::format("{}-{}", journey.screen(), width));
            journey.play("press backButton\n wait 1");
            EXPECT_EQ(journey.screen(), "mainMenu");
        }
        // On the main menu the back key asks whether to quit. After No the menu must still work,
        // which the play button shows.
        journey.play("key back\n until 1 Quit Game?\n press No\n press playButton\n wait 1");
        EXPECT_EQ(journey.screen(), "pond");
    }
}

TEST(Menus, TheHelpPicturesComeWithTheirScreenEachTimeAndOutliveALostContext)
{
    Journey journey({.account = Journey::ADULT_KOI});
    openMenu(journey);
    // The second visit shows that the pictures are loaded again after the first one has let them
    // go.
    for (int visit = 0; visit < 2; ++visit) {
        journey.play("press Help\n wait 1");
        ASSERT_EQ(journey.screen(), "help");
        EXPECT_EQ(LoadedPictures(scene::Stage::current()), 4) << visit;
        // The store does not keep them for the screens that do not show them.
        EXPECT_EQ(tovan::AssetManagerClass::Obj->getTexture("HelpFeedKoi"), nullptr);
        // The context is lost while the pictures are on the screen, so the next shot has to draw
        // them without it.
        journey.device().loseContext();
        journey.shot(fmt::format("help-visit-{}", visit));
        journey.play("press backButton\n wait 1");
    }
}

TEST(Menus, RedDotsCountWhatIsWaiting)
{
    const std::string koi = "2~0~0~2~2^8^2~1^9^1~0^10^0~3^7^3~450~100~0~1700000000~1-0^0-0^0-0^0-0~0";
    // Only the first three eggs are old enough to be ready. With seven eggs the dot counts those
    // three, and with an eighth it turns to "!" although the number of ready eggs is the same.
    for (const auto& [eggs, dot] : {std::pair{7, "3"}, {8, "!"}}) {
        std::vector<std::string> list;
        for (int id = 1; id <= eggs; ++id)
            list.push_back(fmt::format(R"({{"egid": {}, "triggerFishData": "{}", "partnerData": "{}", "created": {}}})",
                                       id, koi, koi, id <= 3 ? -900'000 : -1));
        Journey journey({.account = fmt::format(R"({{"currentFishID": 2, "fishList": ["{}"], "eggs": [{}]}})", koi,
                                                core::join(list, ","))});
        openMenu(journey);
        EXPECT_EQ(dotOn(journey, "Eggs", MAIN_BUTTON), dot);
        EXPECT_EQ(dotOn(journey, "Collection", MAIN_BUTTON), "");

        tovan::GameDataClass& data = journey.game().GameData();
        // Nine is the last count that fits into one digit, and ten gives "!". Only the sizes
        // matter here, so the entries are left at their defaults.
        data.CollectionsRecentlyCompleted.resize(9);
        data.DragonCollectionsRecentlyCompleted.resize(10);
        // The lists were changed without the menu's knowledge, and this event makes it work out
        // its dots again.
        data.dispatch(tovan::GameDataClass::EVENT_DATA_LOADED);
        EXPECT_EQ(dotOn(journey, "Collection", MAIN_BUTTON), "9");
        EXPECT_EQ(dotOn(journey, "Dragons", MAIN_BUTTON), "!");
    }
}

TEST(Menus, SettingsSurviveARestart)
{
    Journey journey({.account = Journey::ADULT_KOI});
    openMenu(journey);
    ASSERT_TRUE(journey.game().Audio().MusicOn());
    // The second button puts the build information on the clipboard, which is checked below.
    journey.play("press Settings\n wait 1\n press musicSwitch\n press buildInfoButton");
    EXPECT_FALSE(journey.game().Audio().MusicOn());
    EXPECT_EQ(journey.device().clipboardText(), tovan::GameClass::BuildInfo());

    journey.restart();
    openMenu(journey);
    EXPECT_FALSE(journey.game().Audio().MusicOn());
    // Sound was not touched, so the stored choice for music must not have spread to it. The next
    // round swaps the two, to show that both settings are kept and that music can be turned on
    // again.
    EXPECT_TRUE(journey.game().Audio().SoundOn());
    journey.play("press Settings\n wait 1\n press musicSwitch\n press soundSwitch");

    journey.restart();
    journey.start();
    EXPECT_TRUE(journey.game().Audio().MusicOn());
    EXPECT_FALSE(journey.game().Audio().SoundOn());
}

TEST(Menus, TheSocialSwitchesFollowTheirPlatforms)
{
    Journey journey({.account = Journey::ADULT_KOI, .width = 428});
    openMenu(journey);
    // Counts every switch that reads "Off" on the settings page, without telling which one it is.
    const auto switchesOff = [&] {
        const core::Value seen = journey.look();
        return std::ranges::count(seen["texts"].items(), "Off",
                                  [](const core::Value& text) { return text["text"].toText(); });
    };
    // A switch that stayed on after the refusal would ask nothing the second time.
    journey.play("press socialNetworkSwitch\n until 2 Log in as\n press Cancel\n wait 1\n"
                 "press socialNetworkSwitch\n until 2 Log in as\n press Log in\n wait 3");
    journey.shot("mainMenu-connected");
    journey.play("press Settings\n wait 1");
    // The social network is connected now, which leaves the game services as the one switch that
    // is off.
    EXPECT_EQ(switchesOff(), 1);
    journey.shot("settings-connected");

    // Refusing the sign-in must put the switch back, so the count stays at one.
    journey.play("press gameServicesSwitch\n until 2 Sign in as\n press Cancel\n wait 1");
    EXPECT_EQ(switchesOff(), 1);
    // The sign-in comes by way of the leaderboards this time, and the switch must follow although
    // it was not pressed itself.
    journey.play(
        "press leaderboardsButton\n until 2 Sign in as\n press Sign in\n until 2 Best score\n key back\n wait 1");
    EXPECT_EQ(switchesOff(), 0);
}

TEST(Menus, ASupportMessageGetsAReplyWithARedDot)
{
    Journey journey({.account = Journey::ADULT_KOI});
    openMenu(journey);
    EXPECT_EQ(dotOn(journey, "Help", SMALL_BUTTON), "");
    // With both fields empty, Send must post nothing.
    journey.play("press Help\n wait 1\n press Support\n wait 1\n press Send");
    EXPECT_THAT(journey.posted("SendSupportMessage"), IsEmpty());
    // The "<" checks that a message is carried as plain text and not read as markup, on its way to
    // the office and back to the screen.
    journey.play("press emailInput\n type me@pond.invalid\n press messageInput\n type Is 1 < 2?\n press Send\n wait 1\n"
                 "press closeButton\n wait 1\n key back\n wait 1");

    // Opened on the journey's own home folder and clock, the office sees the message that the game
    // has just sent, and its reply reaches the same player.
    server::Office office({.home = journey.home(), .data = journey.device().settings().assets / "data"},
                          journey.device().scheduler().clock(), 1);
    ASSERT_THAT(office.supportMessages(), ElementsAre(Field(&server::SupportMessage::text, "Is 1 < 2?")));
    office.replyToSupport(journey.deviceId(), "It still is.");
    journey.waitFor([&] { return journey.game().FlagNewSupportMessages(); }, 100, "the next tick");

    // Leaving the menu and coming back builds it again, now with the dot for the reply.
    journey.play("press Settings\n wait 1\n key back\n wait 1");
    EXPECT_EQ(dotOn(journey, "Help", SMALL_BUTTON), "!");
    journey.play("press Help\n wait 1");
    EXPECT_EQ(dotOn(journey, "Support", SMALL_BUTTON), "!");
    journey.play("press Support\n until 2 It still is.\n wait 1");
    journey.shot("support");
    EXPECT_TRUE(journey.shows("Is 1 < 2?"));
    EXPECT_TRUE(journey.shows("me@pond.invalid"));
    journey.play("key back\n wait 1");
    // Opening the conversation has marked the reply as read. The flag is checked once more after
    // the books have been compared, so the dot does not come back from the server.
    EXPECT_EQ(dotOn(journey, "Support", SMALL_BUTTON), "");
    journey.expectSameBooks();
    EXPECT_FALSE(journey.game().FlagNewSupportMessages());
}

TEST(Menus, OfflineASupportMessageIsKeptAndNotSent)
{
    Journey journey({.account = Journey::ADULT_KOI});
    openMenu(journey);
    journey.play(
        "press Help\n wait 1\n press Support\n wait 1\n press messageInput\n type Anybody there?\n network off");
    // Run once for each way of being offline. The message must stay in its field, and must not be
    // listed among those sent.
    const auto expectKept = [&] {
        journey.play("press Send\n until 1 There is no connection\n press Ok\n wait 0.5");
        EXPECT_TRUE(journey.shows("Anybody there?"));
        EXPECT_FALSE(journey.shows("You (Recently)"));
    };
    expectKept();

    // Now the network is there, but the server is not.
    journey.intercept([](const host::HttpRequest&) { return host::HttpResponse{host::HttpOutcome::IoError}; });
    journey.play("network on");
    journey.waitFor([&] { return journey.game().ServerIsOffline(); }, 100, "the next tick");
    expectKept();

    // Opening the page while offline must bring up the notice once, not one for each thing that
    // fails.
    journey.play("press closeButton\n wait 1\n press Support\n until 1 There is no connection");
    EXPECT_EQ(journey.look()["popups"].size(), 1u);
}

TEST(Menus, NewsFetchItsBannersAndNothingThatAHostilePageAsksFor)
{
    // Four entries: one in order, one full of markup and foreign addresses, one whose picture is a
    // data file and one whose picture lies on another host.
    const std::string page = R"(<div a>Fair<img src="{root}news/welcome.png"/>Fine words</div>
        <div a><script>steal()</script><font size="99999"><a href="http://evil.invalid/">Win</a></font>
        <img src="http://evil.invalid/x.png"><img src="file:///etc/passwd"><iframe src="http://evil.invalid/"></div>
        <div a>Broken<img src="{root}PondData.json"/>No picture</div>
        <div a>Refused<img src="http://elsewhere.invalid/x.png"/>Kept apart</div>)";
    Journey journey({.account = Journey::ADULT_KOI, .dataFiles = {{"news/News_en.html", page}}});
    openMenu(journey);
    // Marks where the start of the game ends, so that only requests made from here on are judged.
    const std::size_t before = journey.requests().size();
    journey.play("press News\n until 2 Fine words\n wait 1\n press Win\n wait 0.5");
    journey.shot("news-hostile");

    std::vector<std::string> urls;
    // The game's own root is cut off, while a foreign address would keep its host and stand out in
    // the list.
    for (const host::HttpRequest& request : std::span(journey.requests()).subspan(before))
        urls.push_back(core::replaceFirst(request.url, journey.game().RootURL(), ""));
    // The data file is asked for because it lies under the game's root, even though it turns out
    // to be no picture. The list is exact and in order, so one more request of any kind fails the
    // test.
    EXPECT_THAT(urls, ElementsAre("news/News_en.php", "news/welcome.png", "PondData.json"));
    EXPECT_FALSE(journey.shows("steal"));
    EXPECT_THAT(journey.outbox("links"), IsEmpty());

    // The banner has made room for itself between heading and body.
    std::map<std::string, double> heights;
    // The snapshot is declared in the loop's head so that it lives as long as the loop that walks
    // it. Texts are trimmed to give keys that can be looked up.
    for (const core::Value seen = journey.look(); const core::Value& text : seen["texts"].items())
        heights[std::string(core::trim(text["text"].toText()))] = text["y"].toNumber();
    // At more than 160 the gap must hold a picture, since text alone needs far less.
    EXPECT_GT(heights.at("Fine words") - heights.at("Fair"), 160);
    // Without a banner, a heading still stands on a line of its own above its body.
    journey.play("down 285 600\n move 285 200\n up\n wait 1");
    journey.shot("news-without-banners");
    // Heights from before the drag would be wrong now, and a text that has gone from view must not
    // be found by its old place.
    heights.clear();
    for (const core::Value seen = journey.look(); const core::Value& text : seen["texts"].items())
        heights[std::string(core::trim(text["text"].toText()))] = text["y"].toNumber();
    for (const auto& [heading, body] : {std::pair{"Broken", "No picture"}, {"Refused", "Kept apart"}}) {
        // The lookups below throw for a missing key, so the test stops here with the heading's
        // name instead.
        ASSERT_TRUE(heights.contains(heading) && heights.contains(body)) << heading;
        EXPECT_GT(heights.at(body) - heights.at(heading), 15) << heading;
    }
}

TEST(Menus, TheMakersPageDoesWithoutAMissingBanner)
{
    // The built assets seen through links, less the first banner.
    const core::TemporaryFolder assets;
    const core::Path built = host::Settings::defaultAssets();
    // All but one folder are linked whole. A link to that folder would bring the unwanted banner
    // along, so it is put together file by file.
    for (const auto& entry : std::filesystem::directory_iterator(built))
        if (entry.path().filename() != "texturesOnDemand")
            create_directory_symlink(entry.path(), assets.path() / entry.path().filename());
    // Comparing the stem leaves out every file of that name, whatever its extension.
    for (const auto& file : std::filesystem::recursive_directory_iterator(built / "texturesOnDemand"))
        if (file.is_regular_file() && file.path().stem() != "trimboBanner") {
            const core::Path link = assets.path() / relative(file.path(), built);
            // A link can only be made in a folder that exists, so the path down to it comes first.
            create_directories(link.parent_path());
            create_symlink(file.path(), link);
        }
    // The variable is set only while the journey is constructed and then removed, so that later
    // tests find the usual assets. The temporary folder is declared before the journey and
    // therefore outlives it.
    setenv("VESSA_ASSETS", assets.path().c_str(), 1);
    Journey journey({.account = Journey::ADULT_KOI});
    unsetenv("VESSA_ASSETS");

    openMenu(journey);
    journey.play("press Orvane\n wait 1");
    // Exactly one error may be noted, and it must name the picture that is missing.
    EXPECT_THAT(journey.silentErrors(), ElementsAre(HasSubstr("trimboBanner.png")));
    std::map<std::string, core::Point> places;
    for (const core::Value seen = journey.look(); const core::Value& control : seen["controls"].items()) {
        const double x = control["x"].toNumber(), y = control["y"].toNumber();
        // A size taken from the missing picture could turn the positions of its neighbours into
        // infinity or NaN, so each control is checked.
        EXPECT_TRUE(std::isfinite(x) && std::isfinite(y)) << control["name"].toText();
        places[control["name"].toText()] = {x, y};
    }
    EXPECT_FALSE(places.contains("trimboBanner"));
    ASSERT_TRUE(places.contains("pelvarBanner"));
    // The remaining banner still has its place above the website button.
    EXPECT_LT(places["pelvarBanner"].y, places["websiteButton"].y);
    journey.play("press pelvarBanner");
    const core::Value::List links = journey.outbox("links");
    ASSERT_THAT(links, SizeIs(1));
    EXPECT_EQ(links[0]["url"].toText(), "https://orvane.invalid/pelvar");
}

TEST(Menus, TheMakersLinksOpenAndTheCreditsRoll)
{
    Journey journey({.account = Journey::ADULT_KOI});
    openMenu(journey);
    // The drag ends where it began, so the page stands as before when the buttons are pressed. It
    // must not count as a tap either: three presses give three links.
    journey.play("press Orvane\n wait 1\n down 285 180\n move 285 70\n move 285 180\n up\n"
                 "press pelvarBanner\n press websiteButton\n press Privacy");
    std::vector<std::string> links;
    for (const core::Value& link : journey.outbox("links"))
        links.push_back(link["url"].toText());
    EXPECT_THAT(links, ElementsAre("https://orvane.invalid/pelvar", "https://orvane.invalid/",
                                   "https://orvane.invalid/privacy"));

    journey.play("press Credits\n wait 0.3");
    // The credits begin blank, and the first heading takes a moment to scroll in.
    EXPECT_FALSE(journey.shows("Founders"));
    journey.play("until 2 Founders");
    const ui::ScrollText* roll = support::FindFirst<ui::ScrollText>(scene::Stage::current());
    ASSERT_TRUE(roll);
    // One visible height every 12 s, as steadily at the start as later on, until the end is blank.
    for (int page = 0; page < 2; ++page) {
        // The way covered in 12 seconds is compared with the visible height, first from near the
        // start and then once more, so a slow start or a change of pace would show.
        const double before = roll->scrollPosition();
        journey.wait(12);
        EXPECT_NEAR(roll->scrollPosition() - before, roll->height(), 2) << page;
        if (page == 0)
            journey.shot("credits");
    }
    journey.wait(12);
    // After a third page the closing words have scrolled out of sight.
    EXPECT_FALSE(journey.shows("No koi were hurried"));

    // Going back right after opening, before the roll has got under way, must also lead to the
    // maker's page.
    journey.play("key back\n wait 1\n press Credits\n key back\n wait 1");
    EXPECT_EQ(journey.screen(), "orvane");
}

} // namespace
