/*
 * Runs screen changes, pop-ups and callouts on a test stage and checks both what is on the stage
 * and which events were logged. The fixture shows the pond screen first, then starts the log, so a
 * test's log holds just what the test caused. Tests dispatch events, taps or keys, advance time
 * with run and step, and then compare positions, parents and the log. Taking the log empties it
 * for the next part of a test.
 */
#include "platform/ui/Alert.h"
#include "platform/ui/Callout.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/SlideTransition.h"
#include "platform/ui/UiTest.h"

using namespace ui;

namespace {

struct Navigation : UiTest {
    Navigation()
    {
        // At 0.4 seconds, a run of 0.2 stops halfway through a slide and a further 0.25 goes just
        // past its end.
        transition.setDuration(0.4);
        // The pond is one shared object and is kept, so tests can hold on to it across changes.
        // The shop is made anew for each showing.
        navigator->addScreen("pond", {.make = [this] { return pond; }, .routes = {{"showShop", "shop"}}, .kept = true});
        navigator->addScreen("shop", {.make = [] { return make<Screen>(); }, .routes = {{"complete", "pond"}}});
        navigator->showScreen("pond");
        log.watch(*navigator, {CHANGE, TRANSITION_COMPLETE});
    }

    std::shared_ptr<Screen> pond = make<Screen>();
    // Must stay above the transition, which takes a reference to the navigator while the members
    // are being built.
    std::shared_ptr<Navigator> navigator = show<Navigator>();
    SlideTransition transition{*navigator};
};

TEST_F(Navigation, SlidesForwardAndBackAndDisposesWhatIsNotKept)
{
    pond->dispatch("showShop");
    // Watches the screen without owning it. A shared pointer would keep the shop alive and defeat
    // the check that it is gone.
    const core::Ref<Screen> shop = navigator->activeScreen();
    run(0.2);
    EXPECT_GT(shop->x(), 0);
    EXPECT_NEAR(shop->x() - pond->x(), 570, 1e-6);
    EXPECT_THAT(log.take(), ElementsAre(CHANGE));
    run(0.25);
    EXPECT_THAT(log.take(), ElementsAre(TRANSITION_COMPLETE));
    EXPECT_EQ(pond->parent(), nullptr);

    // The pond is off the stage during this resize, so its bounds at the end show that it takes
    // the new size on its return.
    resize(450, 760);
    EXPECT_EQ(shop->bounds(), (Rect{0, 0, 450, 760}));
    shop->dispatch(COMPLETE);
    run(0.2);
    EXPECT_LT(pond->x(), 0);
    run(0.25);
    EXPECT_FALSE(shop);
    EXPECT_EQ(pond->bounds(), (Rect{0, 0, 450, 760}));
    EXPECT_TRUE(pond->isTouchable());
}

TEST_F(Navigation, ChangesInQuickSuccessionLeaveOneScreenInPlace)
{
    // The factory asks for another screen while its own is still being made. The inner request has
    // to win, and the screen returned afterwards must not appear.
    navigator->addScreen("detour", {.make = [this] {
                             navigator->showScreen("pond");
                             return make<Screen>();
                         }});
    pond->dispatch("showShop");
    step(3);
    navigator->showScreen("detour");
    EXPECT_EQ(navigator->activeScreenID(), "pond");
    run(0.5);
    EXPECT_THAT(navigator->children(), ElementsAre(pond));
    EXPECT_EQ(pond->x(), 0);
    // Three requests after the pond give two changes, and one completion because the first slide
    // was cut short.
    EXPECT_THAT(log.take(), ElementsAre(CHANGE, CHANGE, TRANSITION_COMPLETE));
    EXPECT_THROW(navigator->showScreen("nowhere"), std::invalid_argument);
}

TEST_F(Navigation, PopUpsKeepTouchesAndTheBackKeyFromTheScreen)
{
    pond->setBackButtonHandler(log.noting("back"));
    const auto button = pond->addChild(make<Button>("", "Beneath"));
    log.watch(*button, {TRIGGERED});
    const auto lower = box(100, 100);
    const auto alert = make<Alert>(AlertContent{.message = "Sure?", .buttons = {{"Yes", log.noting("yes")}}});
    log.watch(*alert, {CLOSE});
    kit.popUps().add(lower);
    kit.popUps().add(alert);
    EXPECT_FALSE(kit.popUps().isTopLevel(*lower));

    resize(450, 700);
    alert->setMessage("A message that is long enough to need a second and even a third line in the alert");
    step();
    // Half of 450 by 700 is (225, 350): the alert must be centred again after both the resize and
    // its own growth.
    EXPECT_NEAR((alert->boundsIn(nullptr).centre() - core::Point{225, 350}).length(), 0, 1e-6);
    // Neither this tap nor the back key may leave a trace in the log while the alert is up.
    tap(*button);
    key(host::Key::Back);
    tap(*alert->buttons()[0]);
    EXPECT_THAT(log.take(), ElementsAre(CLOSE, "yes"));
    EXPECT_TRUE(kit.popUps().isTopLevel(*lower));

    // Removing and adding the same pop-up again must leave it in the stack once.
    kit.popUps().remove(*lower);
    kit.popUps().add(lower);
    EXPECT_THAT(kit.popUps().shown(), ElementsAre(lower));
    kit.popUps().remove(*lower);
    tap(*button);
    key(host::Key::Back);
    EXPECT_THAT(log.take(), ElementsAre(TRIGGERED, "back"));
}

TEST_F(Navigation, ACalloutStaysOnTheStageUntilAnythingClosesIt)
{
    const auto origin = pond->addChild(box(20, 20, {.right = 0, .top = 0}));
    step();
    // Disposing of the origin comes last, since the other rounds still need it to point at.
    const std::function<void()> ways[] = {[&] {
                                              tap({5, 700});
                                          },
                                          [&] { key(host::Key::Back); }, [&] { origin->dispose(); }};
    for (const auto& way : ways) {
        const auto callout =
            Callout::show(make<Label>("", "Higher agility means that your koi turns sharper"), *origin);
        // The origin fills the top right corner down to 20, so the callout has to sit below it and
        // still end within the width of 570.
        EXPECT_GE(callout->y(), 20);
        EXPECT_LE(callout->bounds().right(), 570);
        way();
        step();
        EXPECT_THAT(stage->children(), ElementsAre(navigator));
    }
}

} // namespace
