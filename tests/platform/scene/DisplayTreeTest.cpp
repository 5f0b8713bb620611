/*
 * Checks the display tree without judging colours: measuring between coordinate spaces, events on
 * joining and leaving the stage, frame events, hit tests and touches. Tests build small branches,
 * send input or steps through the offscreen stage, and compare rectangles or a log of events.
 * Several dispose objects from inside a handler or during a touch, so object lifetime matters as
 * much as the events. Listeners tied to the fixture's owner stay in place when the display object
 * is removed and added again.
 */
#include "platform/scene/Quad.h"
#include "support/OffscreenStage.h"

#include <gmock/gmock.h>

#include <numbers>

namespace scene {
namespace {

using testing::ElementsAre;

struct DisplayTreeTest : testing::Test, support::OffscreenStage {
    void record(DisplayObject& object, const std::string& name, std::initializer_list<std::string_view> types)
    {
        // Entries read "name type" and share one log, so the order between different objects can
        // be compared as well.
        for (const std::string_view type : types)
            object.listen(type, owner,
                          [this, name](core::Event& event) { log.push_back(name + " " + std::string(event.type())); });
    }

    core::Object owner;
    std::vector<std::string> log;
};

void expectNear(const core::Rect& found, const core::Rect& wanted)
{
    // The tolerance absorbs what sine and cosine leave behind after a quarter turn.
    EXPECT_THAT((std::array{found.x, found.y, found.width, found.height}),
                testing::Pointwise(testing::DoubleNear(1e-9), {wanted.x, wanted.y, wanted.width, wanted.height}));
}

TEST_F(DisplayTreeTest, MeasuresInAnySpace)
{
    const auto group = show<Sprite>();
    group->setPosition(100, 50);
    group->setScale(2);
    const auto quad = group->addChild(make<Quad>(40, 20));
    quad->alignPivot();
    // One and a quarter turns, which rotation() reports as a quarter.
    quad->setRotation(2.5 * std::numbers::pi);
    const auto cousin = show<Sprite>()->addChild(make<Quad>(1, 1));
    cousin->setPosition(80, 10);

    EXPECT_NEAR(quad->rotation(), std::numbers::pi / 2, 1e-9);
    expectNear(quad->bounds(), {-10, -20, 20, 40});
    // The turned quad is 20 by 40 around its centre. Doubled and moved to (100, 50) it starts at
    // 100 - 20 = 80 and 50 - 40 = 10.
    expectNear(quad->boundsIn(stage.get()), {80, 10, 40, 80});
    expectNear(quad->boundsIn(cousin.get()), {0, 0, 40, 80});
    // Measured in the quad's own space, the turn, the scale and the pivot all cancel out.
    expectNear(group->boundsIn(quad.get()), {0, 0, 40, 20});

    // At scale 2 the group is 40 wide, so a width of 10 means a scale of 0.5.
    group->setWidth(10);
    EXPECT_NEAR(group->scaleX(), 0.5, 1e-9);
    group->setScale(0);
    // A scale of 0 has no inverse, so the way from child to parent must not lead through the stage
    // and back.
    expectNear(quad->boundsIn(group.get()), {-10, -20, 20, 40});
}

TEST_F(DisplayTreeTest, APlacementWithShearAndMirroringSurvivesAMove)
{
    const auto quad = make<Quad>(10, 10);
    // The determinant is -2 * 3 - 1 * 0.5 = -6.5, so this mirrors, and its axes are not at right
    // angles. Moving x must replace only the 7 and leave the other five numbers alone.
    quad->setPlacement({-2, 1, 0.5, 3, 7, 8});
    quad->setX(9);
    expectNear(quad->bounds(), core::Matrix{-2, 1, 0.5, 3, 9, 8}.boundsOf({0, 0, 10, 10}));
}

TEST_F(DisplayTreeTest, AnnouncesComingAndGoingOnceEvenWhenAListenerDisposesTheBranch)
{
    const auto branch = make<Sprite>();
    const auto leaf = branch->addChild(make<Quad>(1, 1));
    record(*stage, "stage", {Sprite::ADDED, Sprite::REMOVED});
    record(*leaf, "leaf", {Sprite::ADDED_TO_STAGE, Sprite::REMOVED_FROM_STAGE});
    // Disposes the branch while its removal is still being announced. That must not announce the
    // removal a second time.
    leaf->listen(Sprite::REMOVED_FROM_STAGE, owner, [&] { branch->dispose(); });

    stage->addChild(branch);
    EXPECT_EQ(leaf->stage(), stage.get());
    // The stage is already above the branch, so this would close a circle.
    EXPECT_THROW(branch->addChild(stage), std::invalid_argument);
    branch->removeFromParent();

    EXPECT_THAT(log, ElementsAre("stage added", "leaf addedToStage", "stage removed", "leaf removedFromStage"));
    EXPECT_TRUE(leaf->isDisposed());
    EXPECT_EQ(leaf->stage(), nullptr);
    EXPECT_EQ(stage->childCount(), 0);
}

TEST_F(DisplayTreeTest, AnObjectMayDestroyItsScreenInItsOwnHandler)
{
    const std::size_t before = DisplayObject::liveCount();
    // No shared pointer is kept here, so the tree alone owns the screen. The handler may still use
    // it after dispose(), and the memory must be freed by the time the touch has ended.
    Sprite& screen = *show<Sprite>();
    Quad& button = *screen.addChild(make<Quad>(50, 50));
    button.listen(Quad::TOUCH, button, [&] {
        screen.dispose();
        screen.setName("still in memory");
    });
    down({10, 10});
    EXPECT_EQ(stage->childCount(), 0);
    up({10, 10});
    EXPECT_EQ(DisplayObject::liveCount(), before);
}

TEST_F(DisplayTreeTest, FramesReachListenersOnlyWhileTheyAreOnTheStage)
{
    const auto quad = make<Quad>(1, 1);
    double seconds = 0;
    quad->listen(Quad::ENTER_FRAME, owner, [&](FrameEvent& event) { seconds += event.passedSeconds; });
    run(1);
    stage->addChild(quad);
    run(1);
    quad->removeFromParent();
    // On the stage again, though one level down. Of the six runs this is the second that counts;
    // the first is directly on the stage and the third follows the later addChild.
    show<Sprite>()->addChild(quad);
    run(1);
    quad->removeFromParent();
    run(1);
    stage->addChild(quad);
    run(1);
    stage->stop();
    run(1);
    EXPECT_NEAR(seconds, 3, 1e-9);
}

TEST_F(DisplayTreeTest, HitsTheFrontmostThingThatCanBeTouched)
{
    const auto back = show<Quad>(100, 100);
    const auto group = show<Sprite>();
    const auto front = group->addChild(make<Quad>(100, 100));
    group->setClipRect(core::Rect{0, 0, 50, 100});
    // Three covers lie in front, each out of reach for its own reason: not touchable, not visible,
    // or shrunk to nothing.
    show<Quad>(100, 100)->setTouchable(false);
    show<Quad>(100, 100)->setVisible(false);
    show<Quad>(100, 100)->setScale(0);

    EXPECT_EQ(stage->hitTest({25, 5}), front.get());
    // Beyond the group's clip at x = 50 the touch falls through to the quad behind.
    EXPECT_EQ(stage->hitTest({75, 5}), back.get());
    EXPECT_EQ(stage->hitTest({175, 5}), stage.get());
    group->setTouchGroup(true);
    EXPECT_EQ(stage->hitTest({25, 5}), group.get());
}

TEST_F(DisplayTreeTest, ATouchStaysWithItsObjectAndThenWithTheAncestorsThatAreLeft)
{
    // Window positions come out halved: 30 becomes 15, which lies inside the 20 by 20 row.
    stage->setStageSize({285, 380});
    const auto list = show<Sprite>();
    list->setName("list");
    const auto row = list->addChild(make<Quad>(20, 20));
    row->setName("row");
    list->listen(Sprite::TOUCH, owner, [&](TouchEvent& event) {
        const Touch& touch = event.touch;
        log.push_back(fmt::format("{} {} {}>{}{}", event.touched.name(), static_cast<int>(touch.phase),
                                  touch.previousPosition.x, touch.position.x, touch.cancelled ? " cancelled" : ""));
    });
    record(*list, "list", {Sprite::WHEEL});

    send(host::WheelInput{{30, 30}, {0, 1}});
    down({30, 30});
    // The pointer is now far outside the row, yet the touch stays with it.
    move({200, 30});
    // From here the list takes over the same touch, with 100 as its previous position. Going to
    // the background then ends it as cancelled, without movement.
    row->dispose();
    move({300, 30});
    send(host::Lifecycle::Background);

    EXPECT_THAT(log,
                ElementsAre("list wheel", "row 0 15>15", "row 1 15>100", "list 1 100>150", "list 2 150>150 cancelled"));
}

} // namespace
} // namespace scene
