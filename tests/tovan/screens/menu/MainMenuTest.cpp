/*
 * Opens the main menu for a player with gifts waiting, in three languages and two widths, and
 * checks that texts, badges and title keep clear of the edge and of their neighbours. The tests
 * walk the tree of display objects and compare rectangles on the stage, since objects under
 * different parents have no other common frame.
 */
#include "lib/controls/RedDotClass.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Header.h"
#include "platform/ui/TextView.h"
#include "support/Journey.h"
#include "support/SceneTree.h"
#include "tovan/screens/menu/HeaderSocialConnectClass.h"

#include <fmt/format.h>

namespace {

using support::Journey;
using support::Visit;

core::Rect OnStage(const scene::DisplayObject& object)
{
    return object.boundsIn(&scene::Stage::current());
}

/// A player with two gifts waiting, in the main menu.
struct MainMenu : testing::TestWithParam<std::tuple<std::string, int>> {
    MainMenu()
    {
        journey.start();
        journey.play("key back\n wait 1");
    }

    static std::string Gifts()
    {
        const std::string koi = "~0~2~2^8^2~1^9^1~0^10^0~3^7^3~450~100~0~1700000000~1-0^0-0^0-0^0-0_1700000000";
        // The format turns doubled braces into single ones, and each {} takes the same koi, once
        // for each gift.
        return fmt::format(R"({{"pc": 1234, "fishSlots": 4, "currentFishID": 2, "inboxData": "ORV__51{}|__1{}",
            "fishList": ["2~0~0~2~2^8^2~1^9^1~0^10^0~3^7^3~450~100~0~1700000000~1-0^0-0^0-0^0-0~0"]}})",
                           koi, koi);
    }

    // Initialised before the constructor's body runs, so the settings are in place when start is
    // called. GetParam already works here, as the parameter is set before the test object is made.
    Journey journey{{.account = Gifts(),
                     .width = std::get<1>(GetParam()),
                     .settings = core::Value::Map{{"language", std::get<0>(GetParam())}}}};
};

TEST_P(MainMenu, KeepsTheFooterLabelsOffTheEdgeAndItsBadgesOffTheLogo)
{
    ASSERT_EQ(journey.screen(), "mainMenu");
    const scene::DisplayObject* logo = nullptr;
    std::vector<const lib::RedDotClass*> badges;
    Visit(scene::Stage::current(), [&](const scene::DisplayObject& object) {
        if (object.name() == "logo")
            logo = &object;
        if (const auto* badge = dynamic_cast<const lib::RedDotClass*>(&object))
            badges.push_back(badge);
    });
    ASSERT_TRUE(logo);
    ASSERT_EQ(badges.size(), 2) << "the inbox's and the shop's";
    for (const lib::RedDotClass* badge : badges)
        EXPECT_FALSE(OnStage(*badge).intersects(OnStage(*logo))) << OnStage(*badge).y;

    // Thai letters hang below the line, and the footer's labels are its lowest.
    constexpr double CLEAR_OF_THE_EDGE = 4;
    const core::Value seen = journey.look();
    // A text's y is its middle, so half the height is added to reach its bottom: one at 740 and 30
    // high ends at 755, just above the limit of 756.
    for (const core::Value& text : seen["texts"].items())
        EXPECT_LE(text["y"].toNumber() + text["h"].toNumber() / 2, 760 - CLEAR_OF_THE_EDGE) << text["text"].toText();
}

TEST_P(MainMenu, KeepsItsTitleClearOfTheSwitchBoxes)
{
    const ui::Header* header = nullptr;
    double boxesLeft = 1e9;
    Visit(scene::Stage::current(), [&](const scene::DisplayObject& object) {
        if (const auto* found = dynamic_cast<const ui::Header*>(&object))
            header = found;
        if (dynamic_cast<const tovan::HeaderSocialConnectClass*>(&object))
            boxesLeft = std::min(boxesLeft, OnStage(object).x);
    });
    ASSERT_TRUE(header);
    double titleRight = 0;
    Visit(*header, [&](const scene::DisplayObject& object) {
        // The text itself is measured and not the label around it, whose box may be wider. A null
        // parent gives a null label, which the condition below catches.
        const auto* label = dynamic_cast<const ui::Control*>(object.parent());
        if (dynamic_cast<const ui::TextView*>(&object) && label && label->styleName() == ui::Header::TITLE_STYLE)
            titleRight = std::max(titleRight, OnStage(object).right());
    });
    // Zero would mean that no title was found, and the next check would then pass for nothing.
    ASSERT_GT(titleRight, 0);
    EXPECT_GE(boxesLeft - titleRight, 4);
}

INSTANTIATE_TEST_SUITE_P(Languages, MainMenu,
                         testing::Combine(testing::Values("en", "ja", "th"), testing::Values(428, 570)));

} // namespace
