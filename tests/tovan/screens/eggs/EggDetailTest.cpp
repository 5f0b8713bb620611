/*
 * Opens the egg detail for an egg that still incubates and for one that is ready, and checks where
 * its parts stand and how its progress moves. The fixture walks to the list of eggs, and each test
 * then presses the text of the egg it wants. Positions are expected as fractions of the content's
 * size, so the same checks hold for both canvas widths.
 */
#include "platform/ui/PanelScreen.h"
#include "platform/ui/ProgressBar.h"
#include "support/Accounts.h"
#include "support/Audit.h"
#include "support/Journey.h"
#include "support/SceneTree.h"
#include "tovan/pond/EggClass.h"
#include "tovan/shell/AppClass.h"
#include "tovan/shell/RootClass.h"
#include "tovan/ui/Styles.h"

#include <fmt/format.h>

namespace {

using namespace tovan;
using support::Journey;

/// The egg detail of an egg that still incubates and of one that is ready, on a narrow and on a wide canvas.
class EggDetail : public testing::TestWithParam<int> {
public:
    EggDetail()
    {
        const support::Koi mother{}, father{.id = 9, .look = {3, 1, 3}};
        core::Value account = core::parseJson(Journey::ADULT_KOI);
        // Two eggs, so that the list offers both a "Hatch in" and a "Ready!" entry to press.
        account.set("eggs", support::eggsOf(mother, father, {60, 1'000'000}));
        journey.emplace(support::JourneyOptions{.account = core::toJson(account), .width = GetParam()});
        journey->start();
        journey->wait(1);
        Go("mainMenuButton");
        Go("Eggs");
    }

    void Go(std::string_view press)
    {
        journey->press(press);
        journey->wait(1.7);
    }

    ui::LayoutGroup& Content()
    {
        // The cast to a reference throws if the active screen is of another class, which fails the
        // test at once.
        auto& screen = dynamic_cast<ui::PanelScreen&>(*AppClass::Obj->RootInstance().activeScreen());
        return screen.content();
    }

    /// The content's own child of that class and style.
    template <class Control>
    const Control& Child(std::string_view style = {})
    {
        // Looks at direct children only and takes the first visible match; with no style given,
        // the class alone decides. It throws rather than return nothing, so callers can use the
        // reference without a check.
        for (int index = 0; index < Content().childCount(); ++index)
            if (const auto* child = dynamic_cast<const Control*>(Content().childAt(index).get());
                child && (style.empty() || child->styleName() == style) && child->isVisible())
                return *child;
        throw std::runtime_error(fmt::format("no {} in the egg detail", style));
    }

    /// Nothing clipped, cut short or overlapping.
    void ExpectClean(std::string_view sight)
    {
        EXPECT_TRUE(support::ShowsItsTextsWhole(*journey, fmt::format("egg-detail-{}-{}", sight, GetParam())));
    }

    std::optional<Journey> journey;
};

TEST_P(EggDetail, TheCountdownItsBarAndTheEggStandInTheirPlaces)
{
    Go("Hatch in");
    const double W = Content().width(), H = Content().height();
    const core::Rect countdown = Child<ui::Label>(styles::BODY_WHITE_CENTER_LABEL).bounds();
    EXPECT_NEAR(countdown.y, 0.105 * H, 0.5);
    EXPECT_NEAR(countdown.x, 0.2 * W, 0.5);
    const core::Rect bar = Child<ui::ProgressBar>().bounds();
    EXPECT_GE(bar.y, countdown.bottom());

    // The search may find the egg deeper than the content's own children, so its bounds are taken
    // in the content's frame, the one in which W and H are measured.
    const auto* egg = support::FindFirst<EggClass>(Content());
    ASSERT_TRUE(egg);
    const core::Rect shell = egg->boundsIn(&Content());
    EXPECT_NEAR(shell.y + shell.height / 2, 0.22 * H, 0.5);
    EXPECT_NEAR(shell.x + shell.width / 2, W / 2, 0.5);
    ExpectClean("incubating");
}

TEST_P(EggDetail, TheBarFillsFrameByFrameWhileTheCountdownTicksBySeconds)
{
    Go("Hatch in");
    const auto& bar = Child<ui::ProgressBar>();
    const std::string countdown{Child<ui::Label>(styles::BODY_WHITE_CENTER_LABEL).text()};
    // Within one second of the countdown, after the whole seconds changed and before they change again.
    journey->waitFor([&] { return Child<ui::Label>(styles::BODY_WHITE_CENTER_LABEL).text() != countdown; }, 2,
                     "the next second");
    const double start = bar.value();
    journey->wait(0.5);
    EXPECT_GT(bar.value(), start);
}

TEST_P(EggDetail, AReadyEggsHatchButtonStandsInItsCornerWithItsLabelToItsLeft)
{
    Go("Ready!");
    const double W = Content().width(), H = Content().height();
    const core::Rect button = dynamic_cast<const ui::Control&>(*Content().childNamed("hatchKoiButton")).bounds();
    // In a content 500 wide and 600 high, the button's lower right corner is at (400, 525), and
    // the label ends 5 units before the button begins.
    EXPECT_NEAR(button.right(), 0.8 * W, 0.5);
    EXPECT_NEAR(button.bottom(), 0.875 * H, 0.5);
    const core::Rect label = Child<ui::Label>(styles::FISH_SLOTS_FISH_NAME_LABEL).bounds();
    EXPECT_NEAR(label.right(), button.x - 0.01 * W, 0.5);
    EXPECT_NEAR(label.y + label.height / 2, button.y + button.height / 2, 0.5);
    EXPECT_TRUE(journey->shows("Hatch Koi"));
    ExpectClean("ready");
}

INSTANTIATE_TEST_SUITE_P(NarrowAndWide, EggDetail, testing::Values(428, 570));

} // namespace
