/*
 * Plays the gem crafting sheet through scripted journeys and checks it by what is shown, heard,
 * posted and drawn. A journey is built from an account and a canvas width, started, and then
 * driven by play() scripts whose steps run in order. Expectations stand between the scripts, so
 * the waits are part of what is tested: another length may catch the sheet in another state.
 */
#include "platform/scene/Stage.h"
#include "support/HudSteps.h"
#include "support/SceneTree.h"

namespace {

using namespace support;
using namespace tovan;
using testing::HasSubstr;

// The first number is the portal level. In the later pairs the number after the hyphen is what has
// been collected, in the sheet's order: 3 of one prey, 6 of the other, 0 gems. At one and two prey
// to a gem, that makes exactly three gems.
constexpr const char* PREY_FOR_THREE_GEMS = "1-0^0-3^0-6^0-0";

TEST(GemSheet, CraftsThreeGemsAndHandsThePortalOverOnce)
{
    for (const int width : {428, 570}) {
        Journey journey({.account = accountWith(2, 450, PREY_FOR_THREE_GEMS), .width = width});
        startQuietly(journey);
        journey.play("press gemButton\n wait 1");
        EXPECT_TRUE(journey.game().Paused());
        journey.shot(fmt::format("sheet-level1-{}", width));

        journey.play("press Activate\n until 1 Cannot activate symbol\n until 1 You need to craft more gems");
        // The message has to be closed with Ok before the row is pressed. The look after 0.4 s
        // falls in mid-flight: two of the six prey are already spent, while the gem count still
        // stands at 0.
        journey.play("wait 0.5\n press Ok\n wait 0.5\n press craftRow0\n wait 0.4");
        journey.shot(fmt::format("sheet-flight-{}", width));
        EXPECT_TRUE(journey.shows("4/2"));
        EXPECT_TRUE(journey.shows("0/3")) << "the gem counts when it lands";
        journey.play("until 0.3 1/3");

        // The second press comes 0.2 s after the first, with that gem still in flight, and both
        // must count.
        journey.play("press craftRow0\n wait 0.2\n press craftRow0\n until 0.5 2/3\n until 0.5 3/3\n wait 0.5");
        journey.shot(fmt::format("sheet-ready-{}", width));
        EXPECT_GT(timesHeard(journey, "Qor_SFX_Craft_2"), 0) << "the sound of the first prey's colour";
        EXPECT_FALSE(canTap(journey, "craftRow0"));
        EXPECT_EQ(journey.look()["popups"].size(), 1u);

        // Both ways of closing the sheet follow at once on Activate. Neither may repeat the
        // activation or the hand-over, which is why each of the two sounds is expected exactly
        // once.
        journey.play("press Activate\n key back\n press closeButton");
        EXPECT_EQ(timesHeard(journey, "Qor_SFX_Activate"), 1);
        EXPECT_FALSE(journey.shows("Expand pond")) << "not before the sheet has closed";
        journey.play("until 1 Expand pond\n wait 1.6");
        journey.shot(fmt::format("portal-handed-over-{}", width));
        EXPECT_EQ(timesHeard(journey, "Qor_UI_GoPortal"), 1);
        EXPECT_FALSE(journey.game().Paused());
        EXPECT_FALSE(canTap(journey, "gemButton"));
        EXPECT_TRUE(journey.shows("VESSA"));

        journey.waitFor([&] { return canTap(journey, "gemButton"); }, 30, "the next recipe");
        EXPECT_THAT(journey.posted("CommunicationsTick").back().toText(), HasSubstr("CRAFT|0^3"));
        journey.expectSameBooks();
        EXPECT_EQ(journey.game().GameData().CurrentPondFish()->PortalLevel(), 2);
    }
}

TEST(GemSheet, LaysItsRowsOutByShareOfTheWidth)
{
    // Two prey to a gem, one prey to a gem, and both gems to the portal, with every count told apart.
    constexpr const char* THREE_ROWS = "2-0^0-1^0-2^0-3^0-1^0-2";
    constexpr double FIRST = 0.1297, SECOND = 0.375, BUTTON = 0.835;
    // Middles below the sheet's top: rows are 115 apart from 114, prey counts 101 into a row and gems' 97.
    const struct {
        const char* count;
        // Only x depends on the width. The rows start at 114, 229 and 344, which puts prey counts
        // at 114 + 101 = 215 and 229 + 101 = 330, and gem counts at 344 + 97 = 441.
        double share, y;
    } COUNTS[]{
        {"1/4", FIRST, 215}, {"2/4", SECOND, 215}, {"3/4", SECOND, 330}, {"1/3", FIRST, 441}, {"2/3", SECOND, 441}};
    for (const int width : {428, 570}) {
        Journey journey({.account = accountWith(2, 450, THREE_ROWS), .width = width});
        startQuietly(journey);
        journey.play("press gemButton\n wait 1.5");
        journey.shot(fmt::format("sheet-three-rows-{}", width));
        for (const auto& [count, share, y] : COUNTS) {
            const auto texts = journey.look()["texts"].items();
            const auto label =
                std::ranges::find(texts, count, [](const core::Value& text) { return text["text"].toText(); });
            // The search goes by text alone, so no two counts may read alike. A missing one must
            // end the test before the iterator is read.
            ASSERT_NE(label, texts.end()) << count;
            EXPECT_NEAR((*label)["x"].toNumber(), share * width, 1) << count << " at " << width;
            EXPECT_NEAR((*label)["y"].toNumber(), y, 1) << count << " at " << width;
        }
        for (const auto& [row, y] : {std::pair{0, 159}, {2, 389}}) {
            const std::string name = fmt::format("craftRow{}", row);
            EXPECT_NEAR(control(journey, name)["x"].toNumber(), BUTTON * width, 1) << name;
            EXPECT_NEAR(control(journey, name)["y"].toNumber(), y, 1) << name;
            const auto* button = FindFirst(scene::Stage::current(),
                                           [&](const scene::DisplayObject& object) { return object.name() == name; });
            ASSERT_TRUE(button);
            // The width has a fixed part of 25 beside its share: about 129 at 428 and 163.5 at
            // 570.
            EXPECT_NEAR(button->width(), 0.243 * width + 25, 1) << name;
            EXPECT_NEAR(button->height(), 82, 1) << name;
        }
    }
}

TEST(GemSheet, ShowsFiveRowsAboveTheBannerAndFollowsAResize)
{
    Journey journey({.account = accountWith(2, 450, "5-0^0-7^0-6^0-0^1-2^0-6^0-2^0-0^0-0", R"(, "dp": 5)")});
    startQuietly(journey);
    journey.play("press gemButton\n wait 2");
    journey.shot("sheet-five-rows-570");
    EXPECT_FALSE(canTap(journey, "craftRow2")) << "two squares are all that the portal needs";
    journey.play("resize 428x760\n wait 0.2\n press craftRow3\n wait 1.5");
    journey.shot("sheet-five-rows-428");
    EXPECT_NEAR(control(journey, "craftRow0")["x"].toInt(), 0.835 * 428, 2);
    EXPECT_TRUE(journey.shows("1/1"));

    // A row that lacks prey still takes the press and says what is missing, unlike craftRow2
    // above, which is closed because its gems are complete.
    journey.play("press craftRow0\n wait 1\n press craftRow0");
    journey.play("until 1 Cannot craft gem\n until 1 You need to catch more prey");
}

TEST(GemSheet, ShowsAdvertsOnlyToThoseWhoAreDueThem)
{
    const std::string koi = koiText(2, 450, PREY_FOR_THREE_GEMS), other = koiText(3, 450, PREY_FOR_THREE_GEMS);
    // Each later case changes one thing against the first: no dragon point, no second koi, a
    // paying player. The interstitial needs both the point and the second koi; paying takes away
    // the banner too.
    const struct {
        std::string fishList;
        int dragonPoints;
        bool paying;
        std::vector<std::string> shown;
    } CASES[]{
        {koi + "\",\"" + other, 1, false, {"banner", "interstitial"}},
        {koi + "\",\"" + other, 0, false, {"banner"}},
        {koi, 1, false, {"banner"}},
        {koi + "\",\"" + other, 1, true, {}},
    };
    for (const auto& [fishList, dragonPoints, paying, expected] : CASES) {
        Journey journey({.account = fmt::format(R"({{"currentFishID": 2, "fishList": ["{}"], "dp": {}}})", fishList,
                                                dragonPoints)});
        startQuietly(journey);
        // The outbox also notes what the game asked the networks to load.
        const auto shownAdverts = [&journey] {
            std::vector<std::string> shown;
            for (const core::Value& advert : journey.outbox("ads"))
                if (advert.has("shown"))
                    shown.push_back(advert["shown"].toText());
            return shown;
        };
        // The two seconds after closing give a banner that was still pending time to turn up.
        journey.play("press gemButton\n wait 0.1\n key back\n wait 2");
        EXPECT_THAT(shownAdverts(), testing::IsEmpty()) << "closed before the banner was due";

        if (paying)
            journey.game().GameData().ReplaceFlags(Settings::FLAG_PAYING_PLAYER);
        journey.play("skip 61\n press gemButton\n wait 1\n press closeButton\n wait 1");
        EXPECT_EQ(shownAdverts(), expected) << fishList << " " << dragonPoints;
    }
}

} // namespace
