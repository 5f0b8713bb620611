/*
 * Drives GemProgressDataClass through its text form: a test loads a text, lets prey, crafting or
 * bonus gems change the progress, then compares what toString writes or what the row queries
 * answer. The first pair of a text holds the level and the state of the portal, and the pairs
 * after it count gems. The recipes come from the fixture's data, which some tests empty or
 * replace.
 */
#include "tovan/model/GemDataClass.h"
#include "tovan/model/ModelFixture.h"

namespace tovan {
namespace {

struct GemProgress : ModelFixture {
    GemProgressDataClass gems{data};
};

TEST_F(GemProgress, FromPreyToAnOpenPortal)
{
    gems.InitialiseFromData("1-0^0-0^0-0^0-0");
    // Listening starts before prey 2 is refused, so the nine events counted below, three preys for
    // each of three gems, also show that a refused prey raises none.
    Hear(gems, {GemProgressDataClass::PREY_EATEN});
    EXPECT_FALSE(gems.OnPreyEaten(2));
    for (int gem = 1; gem <= 3; ++gem) {
        EXPECT_TRUE(gems.OnPreyEaten(1).value().first);
        gems.OnPreyEaten(3);
        EXPECT_FALSE(gems.CanCraftRow(0));
        EXPECT_EQ(gems.OnPreyEaten(3).value().accumulated, 2);
        gems.CraftGem(0);
        EXPECT_EQ(gems.toString(), fmt::format("1-0^0-0^0-0^0-{}", gem));
    }
    EXPECT_EQ(heard.size(), 9u);
    EXPECT_TRUE(gems.IsRowCompleted(0));
    EXPECT_FALSE(gems.OnPreyEaten(1));
    // Crafting the portal uses up the three gems: their count falls back to 0 while the first pair
    // goes from 1-0 to 1-1. Opening it then makes 1-2.
    gems.CraftGem(1);
    EXPECT_EQ(gems.toString(), "1-1^0-0^0-0^0-0");
    gems.SetPortalOpened();
    EXPECT_EQ(gems.toString(), "1-2^0-0^0-0^0-0");
}

TEST_F(GemProgress, GemsTakeTheColourOfTheirPrey)
{
    gems.InitialiseFromData("2-0^1-0^0-0^2-0^0-0^0-0");
    EXPECT_EQ(gems.ItemIDForRow(2, true), 49);
    EXPECT_EQ(gems.ItemIDForRow(2, false), 64);
    EXPECT_EQ(gems.CountPreysRemaining(3), 12);
    EXPECT_EQ(gems.CountPreysRemaining(4), 12);
    EXPECT_EQ(gems.FindCraftedGemTargetPoint(1), (GemSlot{2, false}));
    gems.AwardBonusGem(33);
    EXPECT_EQ(gems.ItemCollectedForRow(2, true), 1);
    EXPECT_EQ(GemDataClass::GemSymbolTextureNameFromID(49), "symbol5");
    EXPECT_EQ(GemDataClass::GemColourTextureNameFromID(49), "gemBase1");
}

TEST_F(GemProgress, GemsThatWentIntoLargerOnesStillCount)
{
    // One triangle and one double triangle, of the four triangles that the portal takes.
    gems.InitialiseFromData("4-0^2-1^0-0^0-1^0-0^0-0^0-1^0-0");
    EXPECT_EQ(gems.ItemIDForRow(3, true), GemDataClass::COLOUR_PURPLE | GemDataClass::SYMBOL_DOUBLE_TRIANGLE);
    EXPECT_EQ(gems.CountPreysRemaining(6), 5);
    EXPECT_FALSE(gems.IsRowCompleted(0));
    // A double triangle counts as two, so 1 + 2 = 3 of the four are there and this award completes
    // the row.
    gems.AwardBonusGem(GemDataClass::SYMBOL_TRIANGLE);
    EXPECT_TRUE(gems.IsRowCompleted(0));
}

TEST_F(GemProgress, AnyLevelReadsBackAsItWasWritten)
{
    for (const auto& [text, written] :
         {std::pair{"11420000000-1", "2147483647-1"}, {"-3-0", "0-0"}, {"99-2", "99-2"}}) {
        gems.InitialiseFromData(text);
        EXPECT_EQ(gems.toString(), written) << text;
        GemProgressDataClass again{data};
        // Reading the written text once more shows that a limited level no longer changes.
        again.InitialiseFromData(gems.toString());
        EXPECT_EQ(again.toString(), written) << text;
    }
}

TEST_F(GemProgress, ATextWaitsForTheDataFile)
{
    // The object that gems was built on is emptied in place, so gems sees both this and the later
    // refill. Until LoadData runs, the text is handed back as it came.
    data = {};
    EXPECT_THROW(gems.InitialiseFromLevel(1), std::runtime_error);
    gems.InitialiseFromData("1-1^0-1^0-2^0-0");
    EXPECT_FALSE(gems.Ready());
    EXPECT_EQ(gems.toString(), "1-1^0-1^0-2^0-0");
    data = support::shippedData();
    gems.LoadData();
    EXPECT_TRUE(gems.PortalCrafted());
}

TEST_F(GemProgress, OddTextsAndLoopingRecipesAreHarmless)
{
    for (const auto& [text, read] :
         {std::pair{"9-0^1-1", "9-0"}, {"1-0^7-1", "1-0^0-1"}, {"1-0^^^^0-9", "1-0^0-0^0-0^0-0"}}) {
        gems.InitialiseFromData(text);
        gems.CraftGem(5);
        EXPECT_EQ(gems.toString(), read);
    }
    // The only recipe makes gem 1 out of two of gem 1, so the check below must end without
    // following it round forever.
    data.Load(DataFiles::GEMS,
              R"({"1": [{"first": {"type": "gem", "id": [1], "count": 2}, "result": {"type": "gem", "id": 1}}]})");
    gems.InitialiseFromData("1-0^0-0");
    EXPECT_FALSE(gems.IsRowCompleted(0));
}

} // namespace
} // namespace tovan
