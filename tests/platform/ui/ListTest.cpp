/*
 * Tests a list that keeps rows for the visible part of its items and reuses them, through
 * scrolling, edits, throws, edges and paging. `NumberRow` counts how often it is filled and gives
 * itself a height by its number, so wrong reuse shows up as a wrong label, count or position. The
 * fixture fills the list with 0, 1, 2 and so on and logs row taps and SCROLL_COMPLETE. The last
 * test turns to a `ScrollText` that rolls by itself.
 */
#include "platform/ui/List.h"

#include "platform/ui/Button.h"
#include "platform/ui/ScrollText.h"
#include "platform/ui/UiTest.h"

#include <numeric>

using namespace ui;

namespace {

/// Odd numbers get higher rows.
struct NumberRow final : Row<int, Button> {
    void commitData() override
    {
        ++commits;
        setLabel(std::to_string(item()));
        // Heights of 40 and 60 alternate in a filled list, so two neighbouring rows take 100. The
        // width is the list's, which makes each row a full page when laid out sideways.
        setSize(listSize().width, item() % 2 == 0 ? 40 : 60);
    }

    int commits = 0;
};

struct Lists : UiTest {
    Lists()
    {
        list->setSize(300, 400);
        list->listenToRows(TRIGGERED, {log, [this](NumberRow& row) { log.entries.push_back(row.label()); }});
        log.watch(*list, {SCROLL_COMPLETE});
    }

    void fill(std::size_t count)
    {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        list->items().assign(numbers);
        step();
    }

    // Walks down the rows from the first, which must start at or above the top: each has to begin
    // where the one before ended, and the last must reach the bottom at 400. The labels prove that
    // reused rows were filled again for their new index.
    void expectRowsCoverTheWindow()
    {
        const auto rows = list->rows();
        double edge = rows.front()->boundsIn(list.get()).y;
        EXPECT_LE(edge, 0);
        for (const auto& row : rows) {
            EXPECT_EQ(row->label(), std::to_string(list->items().at(row->index())));
            EXPECT_NEAR(row->boundsIn(list.get()).y, edge, 1e-6);
            edge += row->height();
        }
        EXPECT_GE(edge, 400 - 1e-6);
    }

    std::shared_ptr<List<NumberRow>> list = show<List<NumberRow>>();
};

TEST_F(Lists, FiveThousandItemsNeedOnlyAScreenfulOfRows)
{
    fill(5000);
    list->scrollTo(30'000, 3, core::Easing::Linear);
    for (int frame = 0; frame < 200; ++frame) {
        step();
        expectRowsCoverTheWindow();
    }
    // An endless distance is cut to the furthest position, where the last item must be in a row.
    list->scrollTo(INFINITY);
    step(2);
    expectRowsCoverTheWindow();
    EXPECT_EQ(list->rows().back()->item(), 4999);
    // Rows average 50, so the window of 400 needs about nine; 14 leaves a little to spare but
    // rules out rows piling up.
    EXPECT_LE(list->rows().front()->parent()->childCount(), 14);
}

TEST_F(Lists, AChangeCommitsOnlyTheRowsItTouches)
{
    // The items go from 0, 1, 2, 3 to 0, 10, 1, 3. No step follows, so `rows()` has to reflect the
    // edits at once; rows of untouched items stay at one commit.
    fill(4);
    list->items().insert(1, 10);
    list->items().removeAt(3);
    list->items().refresh(0);
    std::vector<std::pair<int, int>> commits;
    for (const auto& row : list->rows())
        commits.emplace_back(row->item(), row->commits);
    // 10 takes over the row of 2.
    EXPECT_EQ(commits, (decltype(commits){{0, 2}, {10, 2}, {1, 1}, {3, 1}}));
    // The rows above are 40, 40 and 60 high.
    EXPECT_EQ(list->rows().back()->y(), 140);
    EXPECT_THROW(list->items().removeAt(4), std::out_of_range);

    fill(100);
    list->scrollTo(3000);
    step();
    // Twenty items are 1000 high, so the position of 3000 is far past the end and must be brought
    // back into range.
    fill(20);
    expectRowsCoverTheWindow();
}

TEST_F(Lists, AThrowCoastsAndTapsNoRow)
{
    fill(200);
    drag({100, 300}, {100, 100});
    const double released = list->scrollPosition();
    // The content follows the finger's 200, with some slack for the start of the drag.
    EXPECT_NEAR(released, 200, 25);
    step(10);
    EXPECT_GT(list->scrollPosition(), released + 100);

    // This tap stops the coasting and is used up by that: the log shows one SCROLL_COMPLETE and no
    // row.
    tap({100, 100});
    const double caught = list->scrollPosition();
    run(1);
    EXPECT_EQ(list->scrollPosition(), caught);
    EXPECT_THAT(log.take(), ElementsAre(SCROLL_COMPLETE));

    const auto row = list->rows()[2];
    // A finger that slips by 2 and 3 still taps and does not scroll.
    drag(middleOf(*row), middleOf(*row) + core::Point{2, 3});
    EXPECT_THAT(log.take(), ElementsAre(row->label()));
}

TEST_F(Lists, EdgesGiveAndSpringBack)
{
    fill(20);
    drag({100, 100}, {100, 300});
    // Pulled 200 beyond the start, the list gives way by much less than the finger moved.
    EXPECT_THAT(list->scrollPosition(), testing::AllOf(testing::Lt(-30), testing::Gt(-120)));
    run(1.5);
    EXPECT_EQ(list->scrollPosition(), 0);

    send(host::WheelInput{{100, 100}, {0, 50}});
    run(0.5);
    EXPECT_EQ(list->rows().back()->item(), 19);

    const double end = list->scrollPosition();
    list->setEnabled(false);
    // Disabled, the list must ignore both the finger and the wheel.
    drag({100, 100}, {100, 300});
    send(host::WheelInput{{100, 100}, {0, -5}});
    run(0.5);
    EXPECT_EQ(list->scrollPosition(), end);
}

TEST_F(Lists, SwipesTurnOnePage)
{
    list->setLayout({.direction = Direction::Horizontal, .across = Align::Stretch});
    list->setSnapsToPages(true);
    fill(3);
    EXPECT_EQ(list->pageCount(), 3);

    // Each swipe starts from the page the last one left. A quick 60 in 4 frames turns the page,
    // the same 60 in 60 frames falls back, and a slow 200 passes half of the 300 and turns. At the
    // last page a further swipe changes nothing.
    const std::tuple<double, int, int> swipes[] = {{-60, 4, 1}, {-60, 60, 1}, {-200, 60, 2}, {-200, 4, 2}, {60, 4, 1}};
    for (const auto& [distance, frames, page] : swipes) {
        drag({220, 100}, {220 + distance, 100}, frames);
        run(0.6);
        EXPECT_EQ(list->scrollPosition(), 300 * page);
        EXPECT_EQ(list->pageIndex(), page);
        EXPECT_THAT(log.take(), ElementsAre(SCROLL_COMPLETE));
    }
}

TEST_F(Lists, ATextHigherThanAnyTextureRollsToItsEnd)
{
    const auto text = show<ScrollText>();
    text->setSize(300, 400);
    text->setScrollable(false);
    text->label().setText(std::string(1500, '\n') + "████");
    // The page count is one past the last page's index, so this rolls to the very end, in two
    // seconds.
    text->scrollToPage(text->pageCount(), 2, core::Easing::Linear);
    // As scrolling by hand is off, the drag merely lets about a second pass; the text must be
    // halfway, as if untouched.
    drag({100, 300}, {100, 100}, 58);
    EXPECT_NEAR(text->scrollPosition(), text->maxScrollPosition() / 2, 1);
    run(1.1);
    EXPECT_GT(text->scrollPosition(), 20'000);
    // The white blocks stand on the last line, so finding them at the bottom proves that the end
    // of the text was really drawn.
    EXPECT_TRUE(support::hasColour(device.capture(), 5, 390, scene::WHITE));
}

} // namespace
