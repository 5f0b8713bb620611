/*
 * Checks where groups put their children and how often they do so. Changes to anchors, texts or
 * styles mark controls as needing layout, and `step` runs the frame in which this is worked off,
 * so most expectations come after a step. `CountingGroup` counts its finished layouts and lets a
 * test act at the end of one. The last test leaves geometry aside and settles whose values win,
 * the caller's or the theme's.
 */
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiTest.h"

using namespace ui;

namespace {

using Layout = UiTest;

// Counts in `postLayout`, and runs `afterLayout` after counting, so a layout that changes its own
// size or throws there is still counted.
struct CountingGroup final : LayoutGroup {
    void initialize() override
    {
        // Reading the size here must not start a layout on a half-built control.
        width();
        EXPECT_EQ(layouts, 0);
    }
    void postLayout() override
    {
        ++layouts;
        afterLayout();
    }

    int layouts = 0;
    std::function<void()> afterLayout = [] {};
};

TEST_F(Layout, AnchorsPlaceAndStretchByBounds)
{
    const auto group = show<LayoutGroup>();
    group->setSize(400, 200);
    const auto child = group->addChild(box(40, 20));
    const auto sibling = group->addChild(box(100, 50, {.left = 100, .top = 50}));
    // Moves the pivot, so that the child's position is no longer its corner; the anchors must
    // still go by its bounds.
    child->alignPivot();

    // In a group of 400 by 200, right 10 puts the child of 40 at 350, and bottom -5 lets it stick
    // out to 205. After the fill, the child must return to its own size. A share is a part of the
    // group's size: centre -0.25 is 50 above the middle, and right 0.25 keeps 100 free. `from`
    // measures to the sibling's near edge, so left 4 after it is 204, which leaves a width of 96.
    const std::pair<Anchors, Rect> cases[] = {
        {{.right = 10, .bottom = -5}, {350, 185, 40, 20}},
        {Anchors::fill(10), {10, 10, 380, 180}},
        {{.horizontalCentre = 5, .verticalCentre = share(-0.25)}, {185, 40, 40, 20}},
        {{.left = from(*sibling, 4), .right = share(0.25), .top = from(*sibling, -2)}, {204, 98, 96, 20}},
        {{.right = from(*sibling), .verticalCentre = from(*sibling)}, {60, 65, 40, 20}},
    };
    for (const auto& [anchors, bounds] : cases) {
        child->setAnchors(anchors);
        step();
        EXPECT_EQ(child->bounds(), bounds);
    }
}

TEST_F(Layout, LinesAlignAndShareTheirRoom)
{
    const auto group = show<LayoutGroup>();
    group->setSize(210, 60);
    group->setPadding(Insets::all(5));
    group->addChild(box(40, 20));
    // Left out of the layout, this box must take no room, or its size would push the last one far
    // off.
    group->addChild(box(500, 500))->setInLayout(false);
    const auto last = group->addChild(box(60, 30));

    // Padding leaves 200 by 50. Downwards, a gap of -5 overlaps the boxes: 5 + 20 - 5 is 20.
    // Centred, 40 + 20 + 60 leaves 80, so the line starts at 45 and the last box at 105.
    // Stretched, the two share 200 - 20 and get 90 each, with the last at 5 + 90 + 20, or 115.
    const std::pair<LinearLayout, Rect> cases[] = {
        {{Direction::Vertical, -5, Align::Start, Align::Stretch}, {5, 20, 200, 30}},
        {{Direction::Horizontal, 20, Align::Centre, Align::Centre}, {105, 15, 60, 30}},
        {{Direction::Horizontal, 20, Align::Stretch, Align::End}, {115, 25, 90, 30}},
    };
    for (const auto& [layout, bounds] : cases) {
        group->setLayout(layout);
        step();
        EXPECT_EQ(last->bounds(), bounds);
    }
}

TEST_F(Layout, AWrappedTextGrowsAndShrinksItsAncestorsInOneFrame)
{
    const auto outer = show<LayoutGroup>();
    outer->setWidth(200);
    const auto inner = outer->addChild(make<LayoutGroup>());
    inner->setAnchors({.left = 0, .right = 0, .top = 10});
    const auto label = inner->addChild(make<Label>("", "Koi"));
    label->setWrap(true);
    label->setAnchors({.left = 0, .right = 0});
    const auto below = outer->addChild(box(10, 10, {.top = from(*inner)}));
    step();
    // The box hangs below the inner group, whose top is at 10, so its place tells the height of
    // one line.
    const double line = below->y() - 10;

    label->setText("A koi that swims on and on through a very long pond");
    step();
    // At least three lines, and after a single step: the label's new height must pass through the
    // inner group to the box within one frame.
    EXPECT_GT(below->y(), 10 + 2.5 * line);
    label->setText("Koi \n ");
    step();
    // The trailing break and blanks add no line. The height is the offset of 10, one line and the
    // box of 10.
    EXPECT_EQ(outer->height(), 10 + line + 10);
}

TEST_F(Layout, CentredWrappedLinesComeOutAboutAsLongAsEachOtherAndStayCentred)
{
    // Greedy breaking leaves the last word alone on the second line.
    const std::string text = "A koi that swims on and on through a pond";
    const auto group = show<LayoutGroup>();
    group->setWidth(320);
    const auto lineCountAndWidth = [&](host::TextAlign align) {
        const auto label = group->addChild(make<Label>("", text));
        label->setWrap(true);
        label->setAnchors({.left = 0, .right = 0});
        host::TextFormat format = label->format();
        format.align = align;
        label->setFormat(format);
        step();
        // The label's own bounds span the group, so the text view inside has to be found to
        // measure the ink.
        std::shared_ptr<TextView> view;
        for (const auto& child : label->children())
            if (const auto text = std::dynamic_pointer_cast<TextView>(child))
                view = text;
        // Copied before the label is removed, as the figures are read from it afterwards.
        const host::TextLayout layout = view->layout();
        const Rect ink = view->boundsIn(group.get());
        label->removeFromParent();
        return std::tuple{layout.lineCount(), layout.size().width, ink.centre().x};
    };
    const auto [leftLines, leftWidth, leftCentre] = lineCountAndWidth(host::TextAlign::Left);
    const auto [lines, width, centre] = lineCountAndWidth(host::TextAlign::Centre);
    ASSERT_EQ(leftLines, 2);
    EXPECT_EQ(lines, 2);
    // Balanced lines are clearly shorter than the greedy first line, yet cannot be much under half
    // of it, as the same words still have to fit on two lines.
    EXPECT_LT(width, leftWidth * 0.8);
    EXPECT_GT(width, leftWidth * 0.45);
    EXPECT_NEAR(centre, 160, 1);
}

TEST_F(Layout, RunsOnceAfterChangesAndNeverWithout)
{
    const auto group = show<CountingGroup>();
    const auto label = group->addChild(make<Label>("", "a"));
    step();
    // Starts from zero after the first layout, which is due in any case.
    group->layouts = 0;

    // The same text and the same empty anchors are no change and must not cause a layout.
    label->setText("a");
    label->setAnchors({});
    step(3);
    EXPECT_EQ(group->layouts, 0);

    label->setText("bb");
    label->setText("ccc");
    step(3);
    EXPECT_EQ(group->layouts, 1);

    // Each layout changes the width and so asks for the next. The bound of 10 over three steps
    // shows that the repeats are limited and the frame still ends.
    group->afterLayout = [&] { group->setWidth(group->width() + 1); };
    group->invalidate();
    step(3);
    EXPECT_LT(group->layouts, 10) << "a layout that never settles is cut off";
}

TEST_F(Layout, ALayoutThatThrowsHoldsUpNoOther)
{
    int errors = 0;
    device.scheduler().setCatchAll({log, [&] { ++errors; }});
    show<CountingGroup>()->afterLayout = [] { throw std::runtime_error("broken"); };
    const auto sound = show<scene::Sprite>()->addChild(make<CountingGroup>());
    step(3);
    // One error in three steps: the group that threw is not laid out again until something
    // changes, and the group elsewhere still gets its layout.
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(sound->layouts, 1);
}

TEST_F(Layout, TheCallersValuesOutlastTheThemes)
{
    Theme theme = plainTheme();
    theme.define<Label>("red", [](Label& label) {
        label.setColour(0xFF0000);
        label.setFontSize(30);
        label.setMinWidth(100);
    });
    const auto label = show<Label>("red", "3/5");
    // The caller sets 15 before the theme arrives with 30, and the caller's value must stay
    // whichever comes first.
    label->setFontSize(15);
    step();
    kit.setTheme(theme);
    EXPECT_EQ(label->format().colour, 0xFF0000u);
    EXPECT_EQ(label->format().size, 15);
    EXPECT_EQ(label->width(), 100);

    // A new style takes back what "red" had set, the colour and the least width of 100, but leaves
    // the caller's font size.
    label->setStyleName("other");
    EXPECT_EQ(label->format().colour, scene::WHITE);
    EXPECT_EQ(label->format().size, 15);
    EXPECT_LT(label->width(), 100);

    label->excludeFromTheme();
    EXPECT_EQ(label->format().colour, host::TextFormat().colour);
}

} // namespace
