/*
 * Exercises the running game from outside: alerts, screen changes, pausing, error recovery,
 * background calls, launch links, rating and on-demand images. Most tests share a fixture that
 * starts a journey and keeps references to its game and root. They call the shell directly or play
 * a script, let time pass, then read the result from the journey's view of the screen, its posts
 * and its outbox. The last test builds journeys of its own to check that their teardown leaves no
 * display object or singleton.
 */
#include "platform/host/Device.h"
#include "platform/ui/Alert.h"
#include "support/Journey.h"
#include "tovan/model/GameDataClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/AssetManagerClass.h"
#include "tovan/shell/GameClass.h"
#include "tovan/shell/RootClass.h"
#include "tovan/shell/ScreenTable.h"
#include "tovan/ui/PopupBaseClass.h"

#include <fmt/format.h>

namespace tovan {
namespace {

using enum lib::AlertType;
using support::Journey;
using namespace testing;

struct ControllerTest : Test {
    ControllerTest() { journey.start(); }

    // Must stay declared ahead of the two references, which are taken from objects this journey
    // brings up. They are bound before the constructor's body calls start().
    Journey journey{{.account = Journey::ADULT_KOI}};
    GameClass& game = journey.game();
    RootClass& root = AppClass::Obj->RootInstance();
};

TEST_F(ControllerTest, OnlyTheAlarmingAlertsSound)
{
    const std::tuple<lib::AlertType, const char*, bool> cases[] = {{ALERT_ERROR, "Error", true},
                                                                   {ALERT_STOP, "Stop", true},
                                                                   {ALERT_WARNING, "Warning", true},
                                                                   {ALERT_INFO, "Information", false},
                                                                   {ALERT_SUCCESS, "Success", false}};
    for (const int width : {428, 570})
        for (const auto& [type, title, sounds] : cases) {
            journey.play(fmt::format("resize {}x760\n look", width));
            GameClass::ShowAlertYesNo("The water is still, and the koi are waiting to be fed.", {}, type, {});
            journey.play(fmt::format("until 1 {}\n wait 0.4", title));
            journey.shot(fmt::format("alert-{}-{}", title, width));
            // Value() turns the match into a bool, so one line demands the sound for the first
            // three types and its absence for the last two.
            EXPECT_EQ(Value(journey.look()["sounds"].items(), Contains(core::Value("Qor_UI_Error"))), sounds) << title;
            journey.play("key back\n wait 0.1");
        }
}

TEST_F(ControllerTest, ScreensLeadWhereTheirRowsSayAndBack)
{
    // Each row is copied and only its maker replaced, so the table's own transitions are tested on
    // bare screens.
    for (ScreenRow row : ScreenTable()) {
        row.make = [] { return scene::make<ui::Screen>(); };
        root.RegisterScreen(row);
    }
    root.ResetScreenStack();
    root.showScreen(RootClass::HELP);
    // Each pair is an event sent to the active screen and the screen that must then be showing. A
    // second "complete" on the main menu stays there, and "showEggs" does not leave shopBoosts.
    // The last two steps unwind the path from shopBoosts through shop to the main menu.
    const std::pair<const char*, const char*> steps[] = {
        {"complete", "mainMenu"},   {"complete", "mainMenu"}, {"showShop", "shop"},    {"showShopBoosts", "shopBoosts"},
        {"showEggs", "shopBoosts"}, {"complete", "shop"},     {"complete", "mainMenu"}};
    for (const auto& [event, screen] : steps) {
        root.activeScreen()->dispatch(event);
        journey.wait(0.5);
        EXPECT_EQ(journey.screen(), screen) << event;
    }
    // Going back has to remove the shop screens from the stack, not merely show the menu on top of
    // them.
    EXPECT_THAT(root.ScreenStack(), ElementsAre("mainMenu"));
}

TEST_F(ControllerTest, APopUpHoldsTheGameClock)
{
    struct Question final : PopupBaseClass {
        void initialize() override
        {
            PopupBaseClass::initialize();
            _title->setText("A new egg");
            _buttonList.push_back(CreatePopupButton("Keep", {*this, [this] { Hide(); }}, 0, 600, 260, 64));
        }
    };
    for (const int width : {428, 570}) {
        journey.play(fmt::format("resize {}x760", width));
        scene::make<Question>()->Show();
        // Read after Show(), so the two seconds that follow must add nothing while the pop-up is
        // up.
        const int time = game.GetCurrentTime();
        journey.wait(2);
        journey.shot(fmt::format("pop-up-{}", width));
        EXPECT_EQ(game.GetCurrentTime(), time);
        journey.play("press Keep\n wait 2");
        EXPECT_GT(game.GetCurrentTime(), time);
    }
}

TEST_F(ControllerTest, AnErrorIsReportedAndUnlessSilentWipesUntilTheReload)
{
    // The second argument makes the error silent: it is reported, but the game data stays loaded.
    GameClass::HandleError("a ripple", true);
    EXPECT_TRUE(game.GameData().IsLoaded());

    journey.expectError("a wave");
    // The first of these wipes the game and raises one pop-up. The two repeats add neither a
    // pop-up nor a report, so two posts remain: one for the ripple and one for the wave.
    for (int frame = 0; frame < 3; ++frame)
        GameClass::HandleError("a wave");
    const core::Value look = journey.look();
    EXPECT_EQ(look["popups"].size(), 1u);
    EXPECT_EQ(look["pearls"].toInt(), 0);
    EXPECT_EQ(look["errors"][1]["message"].toText(), "a wave");
    EXPECT_THAT(journey.posted("ReportError"), SizeIs(2));

    // The added latency keeps the reload pending long enough to see the waiting notice, which the
    // back key must not close. Once the answer arrives, the notice goes and the 50 pearls are
    // back.
    journey.play("wait 1\n latency 1\n press Ok\n until 1 Waiting for server...\n key back\n wait 0.2");
    EXPECT_EQ(journey.look()["popups"].size(), 1u);
    journey.wait(3);
    EXPECT_EQ(journey.look()["popups"].size(), 0u);
    EXPECT_EQ(journey.look()["pearls"].toInt(), 50);
}

TEST_F(ControllerTest, PutsOffUnsafeCallsWhileInTheBackground)
{
    std::string calls;
    root.ShowWaitingForServerAlert("Counting pearls");
    journey.play("background");
    // The letter is copied into the lambda because the call runs only after the loop has ended;
    // the string outlives the return to the foreground and can be held by reference.
    for (const char call : {'a', 'b'})
        AppClass::Obj->CallBackgroundUnsafeFunction({game, [&calls, call] { calls += call; }});
    // The hide belongs to the first notice and the show to a second. If the hide took effect after
    // the later show, no notice would be left on return.
    root.HideWaitingForServerAlert();
    root.ShowWaitingForServerAlert();
    journey.wait(1);
    EXPECT_EQ(calls, "");

    journey.play("foreground");
    EXPECT_EQ(calls, "ab");
    EXPECT_TRUE(journey.shows("Waiting for server...")) << "it was asked for after the hide";
    root.HideWaitingForServerAlert();
    EXPECT_FALSE(journey.shows("Waiting for server..."));
}

TEST_F(ControllerTest, ReportsOnlyAWellFormedLaunchLink)
{
    // A single argument is not enough, even with a value in the link; the links below come with a
    // second, empty argument.
    AppClass::Obj->Invoke({"vessa://launchfrom=alone"});
    // The first has no value and the second has "open?" run together with the key. Only the third,
    // where the key follows an ampersand, yields a label.
    for (const char* link : {"vessa://launchfrom", "vessa://open?launchfrom=push", "vessa://x=1&launchfrom=widget"})
        AppClass::Obj->Invoke({link, ""});
    std::vector<std::string> labels;
    for (const core::Value& hit : journey.outbox("analytics"))
        if (hit["action"].toText() == "LaunchFrom")
            labels.push_back(hit["label"].toText());
    EXPECT_THAT(labels, ElementsAre("widget"));
}

TEST_F(ControllerTest, RatingOpensTheStoreAndIsRemembered)
{
    game.AskForPlayerFeedback();
    journey.wait(0.5);
    journey.shot("feedback");
    journey.press("Rate Us");
    EXPECT_THAT(journey.outbox("links"), SizeIs(1));
    EXPECT_TRUE(game.FlagAppRated());
    // The half second waited above counts here, so a value below 2 shows that the time was noted
    // during this very request.
    EXPECT_LT(game.GameData().SecondsSinceLastAskPlayerRateUsTime(), 2);
}

TEST_F(ControllerTest, AnnouncesOnDemandImagesWhenTheyArriveOrAtOnce)
{
    AssetManagerClass& assets = *AssetManagerClass::Obj;
    std::vector<std::string> announced;
    assets.listen(AssetManagerClass::EVENT_ON_DEMAND_TEXTURE_LOADED, game,
                  [&](const core::Event& event) { announced.push_back(event.data<std::string>()); });
    // Neither image is there yet, so both requests return without an announcement. The two may
    // then arrive in either order, hence the unordered match.
    assets.getOnDemandTexture("dragonSkinMask");
    assets.getOnDemandBitmap("dragonSkinOverlay");
    EXPECT_THAT(announced, IsEmpty());
    journey.wait(0.1);
    EXPECT_THAT(announced, testing::UnorderedElementsAre("dragonSkinMask", "dragonSkinOverlay"));
    // An image asked for as a bitmap is kept as a bitmap only; no texture is made of it.
    EXPECT_TRUE(assets.getBitmap("dragonSkinOverlay") && !assets.getTexture("dragonSkinOverlay"));

    // This one is already loaded, so the third announcement comes within the call, with no wait.
    assets.getOnDemandTexture("dragonSkinMask");
    EXPECT_THAT(announced, SizeIs(3));
    EXPECT_EQ(announced.back(), "dragonSkinMask");

    assets.getOnDemandTexture("noSuchSkin");
    journey.wait(0.1);
    EXPECT_THAT(journey.silentErrors(), testing::ElementsAre(testing::HasSubstr("noSuchSkin.png")));
    EXPECT_TRUE(game.GameData().IsLoaded()) << "a missing picture costs no play";
}

TEST(App, LeavesNothingBehind)
{
    const std::size_t before = scene::DisplayObject::liveCount();
    // start() is not called, so each journey is torn down wherever it has got to after 0, 0.1 or 3
    // seconds. That covers an end in the middle of coming up as well as a later one.
    for (const double seconds : {0.0, 0.1, 3.0}) {
        Journey journey({.account = Journey::ADULT_KOI});
        journey.wait(seconds);
    }
    EXPECT_EQ(scene::DisplayObject::liveCount(), before);
    EXPECT_FALSE(AppClass::Obj || GameClass::Obj || AssetManagerClass::Obj);
}

} // namespace
} // namespace tovan
