/*
 * Sends text commands to a driver that runs a small app, and checks both the answers and what the
 * app's controls did. The main fixture owns the driver and places controls at known spots; buttons
 * record their y when tapped, so a list of numbers tells which were hit and in what order. The
 * audit tests add labels to the same fixture and read the problems found in them. The last tests
 * make their own drivers, since they need drawing, or two runs that share a home.
 */
#include "driver/Driver.h"

#include "driver/BareApp.h"
#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "platform/host/ImageFile.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Label.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TextInput.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using core::Value;
using testing::ElementsAre;

// Leaves a trace of both hooks: a key of its own in the answer to `look`, and the sum of the
// seconds skipped.
struct PearlApp final : driver::BareApp {
    void describe(Value& look) override { look.set("pearls", 5); }
    void onSkip(double seconds) override { skipped += seconds; }

    double skipped = 0;
};

std::unique_ptr<driver::App> makeApp()
{
    return std::make_unique<PearlApp>();
}

/// A list's texts, or those under that key of its maps.
std::vector<std::string> column(const Value& list, std::string_view key = "")
{
    std::vector<std::string> texts;
    for (const Value& item : list.items())
        texts.push_back((key.empty() ? item : item[key]).toText());
    return texts;
}

struct DriverTest : testing::Test {
    // A refused command fails the test but does not end it, and the answer is still returned. A
    // command that is meant to fail has to go to driver.execute() instead.
    Value run(const std::string& line)
    {
        Value answer = driver.execute(line);
        EXPECT_TRUE(answer["ok"].toBool()) << line << ": " << answer["error"].toText();
        return answer;
    }

    // Each control covers x 100 to 300 and y to y + 50, so a tap at (200, y + 25) hits its middle.
    // Without a parent it goes on the stage.
    template <class T>
    std::shared_ptr<T> place(std::shared_ptr<T> control, double y, scene::Sprite* parent = nullptr)
    {
        control->setPosition(100, y);
        control->setSize(200, 50);
        return (parent ? *parent : driver.stage()).addChild(control);
    }

    std::shared_ptr<ui::Button> button(const std::string& label, double y, scene::Sprite* parent = nullptr)
    {
        auto made = place(scene::make<ui::Button>("", label), y, parent);
        // Records the y that was passed in, which is a place within the parent if there is one.
        // Tests therefore give each button a y of its own.
        made->listen(ui::TRIGGERED, owner, [this, y] { tapped.push_back(y); });
        return made;
    }

    // Two pixels a unit, in a letterbox.
    driver::Driver driver{{.width = 1500, .height = 1520}, makeApp};
    // Owns the buttons' listeners. Members are destroyed in reverse order, so it goes before the
    // driver and its stage.
    core::Object owner;
    std::vector<double> tapped;
};

TEST_F(DriverTest, LookListsOnlyWhatShowsAndWhatATapWouldReach)
{
    button("Craft", 0)->setName("gemButton");
    button("Disabled", 60)->setEnabled(false);
    button("Hidden", 120)->setVisible(false);
    button("Faded", 180)->setAlpha(0);
    // The stage is 760 units high, so a button at 800 lies wholly below it.
    button("Off the stage", 800);
    const auto window = driver.stage().addChild(scene::make<scene::Sprite>());
    // A window from y 300 to 320: of the button Half it leaves the top 20 units, and of Clipped
    // nothing.
    window->setClipRect(core::Rect{0, 300, 570, 20});
    button("Half", 300, window.get());
    button("Clipped", 400, window.get());
    driver.device().mixer().play(host::Sound::fromSamples("plop", {0}, 1, 100));

    const Value look = run("look");
    EXPECT_THAT(column(look["texts"], "text"), ElementsAre("Craft", "Disabled", "Half"));
    // The middle and size of the part that shows, not of the whole button: y is 300 + 20 / 2 = 310
    // and the height 20 instead of 50.
    EXPECT_EQ(look["texts"][2], core::parseJson(R"({"text": "Half", "x": 200, "y": 310, "w": 200, "h": 20})"));
    // Disabled is missing here though its text shows, as a tap would not trigger it. A control
    // without a name goes by its label.
    EXPECT_THAT(column(look["controls"], "name"), ElementsAre("gemButton", "Half"));
    EXPECT_THAT(column(look["sounds"]), ElementsAre("plop"));
    EXPECT_EQ(look["pearls"], Value(5));
    // A sound is told once: the first look took it, and the second finds none.
    EXPECT_EQ(run("look")["sounds"], Value(Value::List{}));
}

TEST_F(DriverTest, PressPrefersAWholeMatchAndThenTheTopmost)
{
    button("Buy", 0);
    button("Buy", 100);
    button("Buy pearls", 200);
    button("", 300)->setName("menuButton");
    // Buy fits two labels wholly, and the later one, at 100, lies on top. No label is just
    // "pearls", so the part of a longer one counts and gives 200. The menu button is found by its
    // name. The last tap, at x 90, misses the buttons' left edge at 100 and adds nothing.
    for (const char* line : {"press Buy", "press pearls", "press menuButton", "tap 110 10", "tap 90 10"})
        run(line);
    EXPECT_THAT(tapped, ElementsAre(100, 200, 300, 0));
}

TEST_F(DriverTest, APopUpShieldsTheScreenBeneathIt)
{
    const auto navigator = driver.stage().addChild(scene::make<ui::Navigator>());
    navigator->addScreen("pond", {[] { return scene::make<ui::Screen>(); }});
    button("Craft", 0, navigator->showScreen("pond").get());
    ui::Kit::current().popUps().add(
        scene::make<ui::Alert>(ui::AlertContent{.message = "An egg!", .buttons = {{"OK"}}}));

    const Value look = run("look");
    EXPECT_EQ(look["screen"], Value("pond"));
    EXPECT_THAT(column(look["popups"]), ElementsAre("Alert"));
    EXPECT_THAT(column(look["controls"], "name"), ElementsAre("OK"));
    // The first press is carried out, but the alert takes the finger, so nothing is recorded. OK
    // closes the alert, and the same press then reaches the button: one entry in all.
    for (const char* line : {"press Craft", "press OK", "press Craft"})
        run(line);
    EXPECT_THAT(tapped, ElementsAre(0));
}

TEST_F(DriverTest, AHeldFingerAndTheKeyboardGoThroughTheDevice)
{
    button("Craft", 0);
    const auto input = place(scene::make<ui::TextInput>(), 100);
    // Two touches that must not count as taps: one slides off the button before it lifts, the
    // other is broken off by the background. The tap at (200, 125) then puts the cursor in the
    // input, backspace takes the x away, and the back key ends the typing, so the last text goes
    // nowhere.
    for (const char* line :
         {"down 200 25", "move 500 500", "up", "down 200 25", "background", "foreground", "up", "resize 428x760",
          "tap 200 125", "type Kō  hakux", "key backspace", "key back", "type lost"})
        run(line);
    EXPECT_THAT(tapped, ElementsAre());
    // Both spaces between the words survive, so a typed text is taken as it stands and not split
    // into words.
    EXPECT_EQ(input->text(), "Kō  haku");
}

struct AuditTest : DriverTest {
    std::shared_ptr<ui::Label> label(const std::string& text, double x, double y, scene::Sprite* parent = nullptr)
    {
        auto made = (parent ? *parent : driver.stage()).addChild(scene::make<ui::Label>("", text));
        made->setPosition(x, y);
        return made;
    }

    // Joins the kind and the message of each problem, in the audit's order, so that one matcher
    // can check both.
    std::vector<std::string> problems()
    {
        std::vector<std::string> messages;
        const Value audit = run("audit");
        for (const Value& problem : audit["problems"].items())
            messages.push_back(problem["problem"].toText() + ": " + problem["message"].toText());
        return messages;
    }
};

TEST_F(AuditTest, LettersThatLeaveTheirBoxOrTheCanvasAreNamedWithTheirPlace)
{
    label("A long way to the edge of the pond", 500, 100);
    label("Nine koi", 100, 200)->setOverflow(ui::Overflow::Visible);
    // Narrows the label just added. Its letters may overflow, so they are drawn beyond the 20
    // units and count as leaving the box.
    driver.stage().children().back()->setWidth(20);
    label("Drawn off the top", 100, -8);
    // No overflow is set here, so the text is cut to fit the 40 units, which is a problem of
    // another kind.
    label("A name too long for its row", 100, 300)->setWidth(40);

    // The problems come in the order in which the labels were added. Patterns stand in for the
    // numbers that depend on the widths of the letters.
    EXPECT_THAT(problems(),
                ElementsAre(testing::MatchesRegex("canvas: \"A long way to the edge of the pond\" leaves the canvas "
                                                  "\\(570 by 760\\) at the right by [0-9.]+: its letters lie at "
                                                  "x 50[0-9.]+ to [0-9.]+, y 1[0-9.]+ to 1[0-9.]+"),
                            testing::StartsWith("box: \"Nine koi\" leaves its box (x 100.0 to 120.0"),
                            testing::StartsWith("canvas: \"Drawn off the top\" leaves the canvas (570 by 760) at "
                                                "the top by"),
                            testing::StartsWith("shortened: \"A name too long for its row\" is cut short with "
                                                "\"…\" to fit its box (x 100.0 to 140.0")));
}

TEST_F(AuditTest, OverlappingLettersAreAProblemUnlessOneIsABadgeOnTheOther)
{
    label("Pearls", 100, 100);
    label("Points", 110, 106);
    const auto shop = button("Shop", 300);
    const auto badge = shop->addChild(scene::make<ui::Control>());
    // The mark alone is not enough: this badge is also a child of the button whose letters it
    // covers, and both together excuse the overlap.
    badge->setBadge(true);
    label("3", 95, 15, badge.get());
    // Not badges: a price that the button carries, and a count that only lies over it.
    const auto slot = button("Add a koi slot", 400);
    label("20", 120, 15, slot.get());
    button("Inbox", 500);
    const auto count = driver.stage().addChild(scene::make<ui::Control>());
    count->setBadge(true);
    // The same spot on the button as the badge of the shop, 95 and 15 from its corner, but counted
    // from the stage, because the parent is no child of the button.
    label("7", 195, 515, count.get());

    EXPECT_THAT(problems(), ElementsAre(testing::StartsWith("overlap: \"Pearls\" at x 10"),
                                        testing::MatchesRegex("overlap: \"Add a koi slot\" at .* and \"20\" at .*"),
                                        testing::MatchesRegex("overlap: \"Inbox\" at .* and \"7\" at .*")));
}

TEST_F(AuditTest, ACharacterThatNoFontHasIsNamedWhereverItIsShownOrTyped)
{
    // None of this may be reported: joined emoji and flags are made of several code points, and
    // the bell is a control character without a shape.
    label("fish 🐠 family 👨‍👩‍👧 flag 🇯🇵 and a bell\a", 100, 100);
    label("Kōhaku \u0378", 100, 200);
    place(scene::make<ui::TextInput>(), 300);
    // The tap gives the input at y 300 to 350 the focus, without which the typed text would not
    // arrive.
    run("tap 150 325");
    run("type koi 🎏 and \u0379\u0378");

    // The typed text is reported with both of its characters, in the order in which they were
    // typed.
    EXPECT_THAT(problems(),
                ElementsAre(testing::StartsWith("missing: \"Kōhaku \u0378\" holds characters that no font "
                                                "has, which show as boxes (U+0378): its letters lie at x 1"),
                            testing::HasSubstr("\"koi 🎏 and \u0379\u0378\" holds characters that no font "
                                               "has, which show as boxes (U+0379, U+0378)")));
}

TEST_F(AuditTest, AScreenIsCleanWhenOnlyBoxesMeetOrTheLettersAreClippedOrCovered)
{
    // Boxes that overlap, with letters apart.
    button("Koi", 0)->setSize(400, 50);
    // The two boxes share y 30 to 50, but each label stands in the middle of its own box, clear of
    // the other.
    button("Eggs", 30);
    // Scrolled half out of a window.
    const auto window = driver.stage().addChild(scene::make<scene::Sprite>());
    window->setClipRect(core::Rect{0, 300, 570, 20});
    button("Half", 300, window.get());
    label("Beyond the window's edge", 300, 310, window.get());
    // Beneath a pop-up.
    label("Under the alert", 150, 380);
    // These two labels overlap each other and would be a problem if the alert did not cover them.
    label("Also under it", 160, 384);
    ui::Kit::current().popUps().add(
        scene::make<ui::Alert>(ui::AlertContent{.message = "An egg!", .buttons = {{"OK"}}}));

    EXPECT_THAT(problems(), ElementsAre());
}

TEST_F(DriverTest, UntilStopsAtTheFrameThatShowsTheTextAndSkipStepsNone)
{
    // Due 3602 seconds from the start. The failed `until` uses up 1 and the skip 3600, so the text
    // appears one second into the last command.
    driver.device().scheduler().callLater({owner, [&] { button("The egg has hatched", 0); }}, 3602'000);
    EXPECT_FALSE(driver.execute("until 1 hatched")["ok"].toBool());
    run("skip 3600");
    run("until 60 has hatched");
    // 60 frames for the second that failed and 60 for the one before the text appeared. The
    // skipped hour adds none, and the last command stops long before its 60 seconds are over.
    EXPECT_EQ(run("stats")["frames"], Value(120));
    EXPECT_EQ(static_cast<PearlApp&>(driver.app()).skipped, 3600);
}

TEST_F(DriverTest, TheNetworkCanBeSlowedAndCut)
{
    host::HttpClient& http = driver.device().http();
    // Answers each request within the process, so that the outcomes depend only on the commands
    // and no server is needed.
    http.setInterceptor([](const host::HttpRequest&) { return host::HttpResponse{}; });
    std::vector<bool> outcomes;
    for (const char* line : {"network off", "network on", "latency 2"}) {
        run(line);
        http.send({"http://server.invalid"},
                  {owner, [&](const host::HttpResponse& answer) { outcomes.push_back(answer.ok()); }});
        run("wait 1");
    }
    // The third request was sent with a delay of 2 seconds and has waited only 1. After another
    // 1.1 it must have arrived.
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    run("wait 1.1");
    EXPECT_THAT(outcomes, ElementsAre(false, true, true));
}

TEST_F(DriverTest, AShotIsTheViewport)
{
    // Ends exactly at the right edge, 560 + 10 = 570, so the last pixel of the top row shows
    // whether the picture is cut at the right place.
    driver.stage().addChild(scene::make<scene::Quad>(10, 10, 0xFF8000))->setPosition(560, 0);
    // The space in the name shows that `shot` takes the rest of the line as one path.
    const core::Path file = driver.device().settings().home / "a shot.png";
    run("shot " + file.string());
    const host::Bitmap picture = host::loadImage(file);
    // 1520 pixels for 760 units make 2 a unit, so 570 units take 1140 of the window's 1500 pixels.
    // The bands at the sides are left out.
    EXPECT_EQ(picture.rect(), (core::Rect{0, 0, 1140, 1520}));
    EXPECT_EQ(picture.pixel(1139, 0), host::Pixel::of({0xFF8000}));
}

TEST_F(DriverTest, ABadCommandFailsAndDoesNothing)
{
    // `move` and `up` are well formed, but no finger is down. The others lack a part, have one too
    // many, or hold a value that can't be used.
    for (const char* line : {"", "fly", "wait", "wait soon", "wait -1", "wait 1e99", "wait 1 2", "tap 1", "move 1 1",
                             "up", "press", "press  ", "press Nothing", "until 1", "key f1", "network maybe",
                             "resize 0x0", "skip NaN", "shot /no/such/folder/a.png"}) {
        const Value answer = driver.execute(line);
        EXPECT_EQ(answer["ok"], Value(false)) << line;
        EXPECT_NE(answer["error"].toText(), "") << line;
    }
    // Not even a refused wait may have moved the clock.
    EXPECT_EQ(driver.device().scheduler().elapsedMs(), 0);
}

TEST_F(DriverTest, OnlyAScriptStopsAtItsFirstFailure)
{
    for (const bool isScript : {true, false}) {
        // Only three lines are commands: the comment and the empty line get no answer, and
        // carriage returns are dropped. A script ends after `fly` with two answers and returns
        // false; otherwise all three are answered and the result is true.
        std::istringstream commands("# a comment\r\nwait 0.1\r\n\nfly\nwait 0.1");
        std::ostringstream answers;
        EXPECT_EQ(driver.play(commands, answers, isScript), !isScript);
        EXPECT_EQ(std::ranges::count(answers.str(), '\n'), isScript ? 2 : 3);
    }
}

TEST(DriverRunTest, StatsCountTheAppsDrawCallsAndAllocationsButNotTheDrivers)
{
    driver::Driver driver({.draw = true}, makeApp);
    const auto quad = driver.stage().addChild(scene::make<scene::Quad>(10, 10));
    // Lets the first frames and the first answer pass unmeasured, so that what they set up does
    // not count below.
    driver.execute("wait 0.1");
    driver.execute("stats");
    // A hundred characters don't fit inside a string object, so setting the name has to allocate.
    // It is due after 500 ms: later than the next wait of 0.1 seconds, but within the wait of 1
    // second after that.
    driver.device().scheduler().callLater({*quad, [&] { quad->setName(std::string(100, 'x')); }}, 500);
    driver.execute("wait 0.1");
    EXPECT_EQ(driver.execute("stats")["allocations"]["max"], Value(0));

    driver.execute("wait 1");
    const Value stats = driver.execute("stats");
    EXPECT_EQ(stats["drawCalls"]["p50"], Value(1));
    // One frame of many allocates, so the median stays at 0 while the maximum shows it.
    EXPECT_EQ(stats["allocations"]["p50"], Value(0));
    EXPECT_GE(stats["allocations"]["max"].toInt(), 1);
    EXPECT_GT(stats["frameMs"]["p50"].toNumber(), stats["stepMs"]["p50"].toNumber());
}

TEST(DriverRunTest, ARunEndsInTheBackgroundAndTheNextGoesOnFromItsTimeWithTheSameChance)
{
    // Outlives both drivers, so the second run finds what the first one stored. The listener's
    // owner and the lists are also declared outside the loop, because the last event comes while a
    // driver is being destroyed.
    const core::TemporaryFolder home;
    core::Object owner;
    std::vector<double> closingTimes;
    std::vector<double> chances;
    for (int run = 0; run < 2; ++run) {
        driver::Driver driver({.home = home.path(), .seed = 9}, makeApp);
        const core::Clock& clock = driver.device().scheduler().clock();
        // No command sends the app to the background, so the event can only come from the driver's
        // end, when the loop's body is left.
        driver.device().listen(host::Device::BACKGROUND, owner, [&] { closingTimes.push_back(clock.unixSeconds()); });
        chances.push_back(core::random().fraction());
        driver.execute("skip 100");
    }
    ASSERT_EQ(closingTimes.size(), 2);
    // The second run starts at the time at which the first one ended, and its own skip adds 100
    // seconds.
    EXPECT_EQ(closingTimes[1], closingTimes[0] + 100);
    EXPECT_EQ(chances[0], chances[1]);
}

} // namespace
