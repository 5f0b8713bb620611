/*
 * Tests the helpers that build buttons, alerts and labels, and the touch handler, transition
 * manager, badge and capped image used with them. Most tests tap, press a key or resize something,
 * and then compare the log of ControlsFixture or the resulting bounds and pixels. In the log, a
 * sound listed before "handler" started before the handler ran. The order of entries is therefore
 * part of what is tested.
 */
#include "lib/controls/CappedScale3Image.h"
#include "lib/controls/ControlTouchHandler.h"
#include "lib/controls/ControlsFixture.h"
#include "lib/controls/OrvaneSlideTransitionManager.h"
#include "lib/controls/RedDotClass.h"
#include "platform/ui/Navigator.h"

namespace lib {
namespace {

using Controls = ControlsFixture;
using Helper = ControlsHelper;

TEST_F(Controls, EachKindPlaysItsSoundAtItsOwnMoment)
{
    const ButtonOptions wired{.label = "Go", .handler = Handler()};
    // The controls are all built before the first tap, so a sound or call made while building one
    // would show up in the first case.
    const std::pair<std::shared_ptr<ui::Control>, std::vector<std::string>> cases[] = {
        {Helper::CreateButton(wired), {"handler", "button"}},
        {Helper::CreateButton({.label = "Go"}), {}},
        {Helper::CreateButton({.handler = Handler(), .soundGroup = "unknown"}), {"handler"}},
        {Helper::CreateEffectsButton(wired), {"button", "handler"}},
        {Helper::CreateEffectsButton({.label = "Go"}), {"button"}},
        {Helper::CreatePulsingButton(wired), {"handler", "button"}},
        {Helper::CreateToggleButton(wired), {"handler", "button"}},
        {Helper::CreateToggleSwitch({.selected = true, .handler = Handler()}), {"handler", "toggle"}},
        {Helper::CreateButtonGroup({{.label = "Go", .triggered = Noting("handler")}}), {"handler"}},
    };
    for (const auto& [control, heard] : cases) {
        stage->addChild(control)->setSize(80, 40);
        tap(*control);
        EXPECT_EQ(Heard(), heard);
        control->dispose();
    }
}

TEST_F(Controls, AButtonThatDestroysItsScreenStillSounds)
{
    core::Ref<ui::Screen> screen = show<ui::Screen>();
    // The listener disposes of the screen, and the button with it, while the button's own handler
    // is still running. The sound comes after the handler and must not depend on the button.
    screen->listen("showShop", log, [&] { screen->dispose(); });
    tap(*Helper::CreateButton({.handler = Helper::CreateButtonTriggeredHandlerWithDispatchEvent(*screen, "showShop"),
                               .parent = *screen,
                               .icon = support::plainTexture(30, 30)}));
    EXPECT_FALSE(screen);
    EXPECT_THAT(Heard(), ElementsAre("button"));
}

TEST_F(Controls, TheCentrePivotIsTakenAtTheNewSize)
{
    const ui::View objects[] = {Helper::CreateLabel("Koi"), Helper::CreateImage(support::plainTexture(10, 10))};
    for (const ui::View& object : objects) {
        // The pivot must be half of the new size: 100 - 80 / 2 = 60 and 50 - 20 / 2 = 40.
        Helper::PositionDisplayObject(*object, {.x = 100, .y = 50, .centrePivot = true, .width = 80, .height = 20});
        EXPECT_EQ(object->bounds(), (core::Rect{60, 40, 80, 20}));
    }
}

TEST_F(Controls, AlertsTakeTheirTitlesFromTheirTypes)
{
    EXPECT_EQ(Helper::ShowAlertOk({.type = Helper::ALERT_STOP})->title(), "Stop");
    // A title that is given counts even when it is empty; only a missing one is taken from the
    // type. A type without a title, such as 7, gives an empty one.
    EXPECT_EQ(Helper::ShowAlertOk({.title = "", .type = Helper::ALERT_STOP})->title(), "");
    EXPECT_EQ(Helper::ShowAlertOk({.type = static_cast<AlertType>(7)})->title(), "");
}

TEST_F(Controls, TheBackKeyAnswersOnlyTheAlertOnTop)
{
    device.listen(host::Device::KEY_DOWN, log, Noting<core::Event&>("passed on"));
    Helper::ShowAlert({.message = "Waiting"}, {});
    Helper::ShowAlert({}, {{.label = "A", .triggered = Noting("a")}, {.label = "B", .triggered = Noting("b")}});
    Helper::ShowAlertOk({}, Noting("ok"));
    Helper::ShowAlertYesNo({}, Noting("yes"));
    Helper::ShowAlertYesNo({}, Noting("yes"), Noting("no"));
    const auto cover = scene::make<ui::Control>();
    // While a popup that is no alert lies on top, the alerts below leave the back key alone. Enter
    // is passed on as well.
    kit.popUps().add(cover);
    key(host::Key::Back);
    cover->dispose();
    key(host::Key::Enter);
    EXPECT_THAT(Heard(), ElementsAre("passed on", "passed on"));

    // From the top down: "no" runs its handler and sounds; the alert without a "no" handler closes
    // silently; "ok" answers; the alert with A and B closes without choosing either. The one
    // without buttons lets the key through and stays, which is why one popup remains.
    const std::vector<std::string> answers[] = {{"no", "alert"}, {}, {"ok", "alert"}, {}, {"passed on"}};
    for (const auto& answer : answers) {
        key(host::Key::Back);
        EXPECT_EQ(Heard(), answer);
    }
    EXPECT_EQ(kit.popUps().shown().size(), 1u);
}

TEST_F(Controls, ATapClosesAnAlertAndSoundsAroundItsHandler)
{
    tap(*Helper::ShowAlertYesNo({}, Noting("yes"))->buttons()[0]);
    // The tap sounds once before the handler and once after it. Without a handler, as for the
    // second alert, there is a single sound.
    EXPECT_THAT(Heard(), ElementsAre("alert", "yes", "alert"));
    tap(*Helper::ShowAlertYesNo({}, Noting("yes"))->buttons()[1]);
    EXPECT_THAT(Heard(), ElementsAre("alert"));
    EXPECT_THAT(kit.popUps().shown(), IsEmpty());
}

TEST_F(Controls, ATrackedTouchEndsInOneWayAtMost)
{
    const auto control = show<ui::Control>();
    control->setSize(100, 100);
    // The release at 10, 10 falls on this child, which still counts as being on the control.
    control->addChild(scene::make<scene::Quad>(20, 20));
    ControlTouchHandler touches(*control);
    constexpr auto BEGAN = ControlTouchHandler::TOUCH_BEGAN;
    constexpr auto ENDED = ControlTouchHandler::TOUCH_ENDED;
    log.watch(*control, {BEGAN, ENDED, ui::TRIGGERED});
    const auto cover = scene::make<ui::Control>();

    // In turn: a second finger does not disturb the first; leaving the control or being covered by
    // a popup ends the touch; disabling or disposing of the handler drops it without an event. The
    // release afterwards triggers only in the first case.
    const std::pair<std::function<void()>, std::vector<std::string_view>> cases[] = {
        {[&] {
             send(host::TouchInput{host::TouchPhase::Began, {60, 60}, 1});
         },
         {BEGAN, ui::TRIGGERED}},
        {[&] {
             move({200, 50});
         },
         {BEGAN, ENDED}},
        {[&] { kit.popUps().add(cover); }, {BEGAN, ENDED}},
        {[&] { touches.SetIsEnabled(false); }, {BEGAN}},
        {[&] { touches.Dispose(); }, {BEGAN}},
    };
    for (const auto& [meanwhile, events] : cases) {
        down({50, 50});
        meanwhile();
        up({10, 10});
        EXPECT_THAT(log.take(), testing::ElementsAreArray(events));
        kit.popUps().remove(*cover);
        // This also runs after the handler was disposed of, and the last check shows that it does
        // not bring the handler back. That case therefore has to come last.
        touches.SetIsEnabled(true);
    }
    EXPECT_FALSE(control->takesTaps());
}

TEST_F(Controls, ARebuiltHistorySlidesBackwards)
{
    const auto navigator = show<ui::Navigator>();
    OrvaneSlideTransitionManager transitions(*navigator);
    for (const char* id : {"mainMenu", "pond"})
        navigator->addScreen(id, {.make = [] { return scene::make<ui::Screen>(); }});
    // The stack is filled by hand, as if these screens had been visited, and "shop" need not be
    // known to the navigator.
    transitions.PushOntoStack("mainMenu");
    transitions.PushOntoStack("shop");
    navigator->showScreen("pond");
    // "mainMenu" is already in the history, so showing it counts as going back: it comes in from
    // the left, and the stack is cut down to what lay before it, here nothing.
    EXPECT_LT(navigator->showScreen("mainMenu")->x(), 0);
    EXPECT_THAT(transitions.Stack(), IsEmpty());
}

TEST_F(Controls, ABadgeFollowsTheCornerOfItsPresentParent)
{
    ui::Theme theme;
    theme.define<RedDotClass>([](RedDotClass& dot) { dot.SetTexture(support::plainTexture(30, 30)); });
    // The theme supplies the badge's texture, so it is set before the badge is made.
    kit.setTheme(theme);
    const auto first = show<ui::LayoutGroup>();
    first->setSize(400, 100);
    first->setScale(0.5);
    const auto badge = first->addChild(scene::make<RedDotClass>("!", 41, 15));
    // The badge's centre lies 41 from the right edge and 15 from the top, in the parent's own
    // units, so the scale of 0.5 does not matter: 400 - 41 - 15 = 344.
    EXPECT_EQ(badge->bounds(), (core::Rect{344, 0, 30, 30}));

    const auto second = show<ui::Button>();
    second->addChild(badge);
    second->setWidth(200);
    step();
    // Under its new parent the badge stands at 200 - 41 = 159.
    EXPECT_EQ(badge->x(), 159);
    badge->setX(0);
    // The former parent no longer moves the badge, which stays where it was put by hand.
    first->setWidth(300);
    step();
    EXPECT_EQ(badge->x(), 0);
}

TEST_F(Controls, AShortCappedImageKeepsTheOuterPartsOfItsCaps)
{
    host::Bitmap stripes(50, 10);
    const scene::Colour colours[] = {0xFF0000, 0x00FF00, 0xFFFFFF, 0x00FF00, 0x0000FF};
    for (int stripe = 0; stripe < 5; ++stripe)
        stripes.copyPixels({10, 10, {colours[stripe]}}, 10 * stripe);
    // Each cap takes two stripes, red and green on the left, green and blue on the right, with
    // white between them. At scale 2 a cap is 40 wide and the image 20 high.
    const auto image =
        show<CappedScale3Image>(scene::SlicedTexture::horizontal(scene::Texture::fromBitmap(stripes), 20, 10), 2);

    // At width 40 each cap has room for 20, half its size, and shows just its outer stripe: red up
    // to 20, then blue. At 200 both caps are whole and white fills 40 to 160.
    const std::tuple<double, int, scene::Colour> cases[] = {
        {40, 17, 0xFF0000}, {40, 22, 0x0000FF}, {200, 30, 0x00FF00}, {200, 100, 0xFFFFFF}, {200, 190, 0x0000FF}};
    for (const auto& [width, x, colour] : cases) {
        image->setWidth(width);
        EXPECT_TRUE(support::hasColour(device.capture(), x, 15, colour));
    }
    EXPECT_THROW(image->SetTextures({}), std::invalid_argument);
}

} // namespace
} // namespace lib
